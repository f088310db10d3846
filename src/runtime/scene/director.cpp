/*
 * Owns the running scene and replaces it between steps. `step` lets the scene finish its step
 * before it looks for a destination, so a scene is not destroyed from within its own handlers.
 * `follow` then opens a scene by name or by its place in the order, or ends the game.
 */
#include "runtime/scene/director.h"

#include <algorithm>

#include "runtime/core/asset_error.h"

namespace grimbolt {

void Director::open(std::string_view scene_name) { open(order_[index_of(scene_name)]); }

void Director::open(const SceneEntry& entry) {
  const bool first = scene_ == nullptr;
  if (!first) scene_->end();
  scene_ = std::make_unique<Scene>(entry.name, context_);
  // The entities must be there before the start handlers run, and the game's start comes only with
  // the first scene.
  entry.create(*scene_);
  if (first) scene_->start_game();
  scene_->start();
}

void Director::step(const Input& input, const std::vector<Notice>& notices) {
  if (ended_) return;
  scene_->step(input, notices);
  if (const auto& destination = scene_->destination()) follow(*destination);
}

void Director::end_game() {
  if (std::exchange(ended_, true) || scene_ == nullptr) return;
  scene_->end();
  scene_->finish_game();
}

std::size_t Director::index_of(std::string_view scene_name) const {
  const auto found = std::ranges::find(order_, scene_name, &SceneEntry::name);
  if (found == order_.end()) throw AssetError(scene_name, "no such scene");
  return static_cast<std::size_t>(found - order_.begin());
}

void Director::follow(const Scene::Destination& destination) {
  if (const auto* name = std::get_if<std::string>(&destination)) {
    open(*name);
  } else if (const auto* neighbour = std::get_if<Scene::Neighbour>(&destination)) {
    const std::size_t index = index_of(scene_->name()) + neighbour->offset;
    // A step back from index 0 wraps round to a huge number, so this one test catches both ends.
    if (index >= order_.size()) throw AssetError(scene_->name(), "has no neighbour on that side");
    open(order_[index]);
  } else {
    end_game();
  }
}

}  // namespace grimbolt
