#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/scene/scene.h"

namespace grimbolt {

/// A scene as the game's order of scenes lists it.
struct SceneEntry {
  std::string name;
  std::function<void(Scene&)> create;  ///< Spawns the scene's entities.
};

/// Runs one scene at a time, and changes to the next one that is asked for.
class Director {
 public:
  /// `order` must outlive the director.
  Director(std::span<const SceneEntry> order, const Context& context)
      : order_(order), context_(context) {}

  /// Ends the running scene, if there is one, and starts the named one at once.
  void open(std::string_view scene_name);
  /// The same with a scene that need not be in the order.
  void open(const SceneEntry& entry);

  void step(const Input& input, const std::vector<Notice>& notices);
  void draw(Canvas& canvas) const { scene_->draw(canvas); }

  /// Runs the handlers of the scene's and the game's end, once. No step runs after it.
  void end_game();
  bool ended() const { return ended_; }

  Scene& scene() const { return *scene_; }

 private:
  std::size_t index_of(std::string_view scene_name) const;
  void follow(const Scene::Destination& destination);

  std::span<const SceneEntry> order_;
  Context context_;
  std::unique_ptr<Scene> scene_;
  bool ended_ = false;
};

}  // namespace grimbolt
