#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/audio/audio.h"
#include "runtime/core/geometry.h"
#include "runtime/core/name.h"
#include "runtime/core/name_map.h"
#include "runtime/core/random.h"
#include "runtime/scene/entity_range.h"

namespace grimbolt {

class Canvas;
class Entity;
class KindList;
class SpriteBook;
struct Input;
struct Notice;
enum class ContactTurn;

/// What the game keeps from scene to scene. The game defines it; the runtime only hands it on.
struct GameState;

/// What every scene of a game has at hand.
struct Context {
  const SpriteBook& sprites;
  const KindList& kinds;
  Audio& audio;
  Random& random;
  GameState& game;
};

/// One screen or level while it runs: its entities, and the order of things in a step.
class Scene {
 public:
  Scene(std::string name, const Context& context);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  const Context& context() const { return context_; }
  /// The number of the running step, from 1; 0 while the scene is being created.
  long now() const { return now_; }

  // Spawning. The entity's `on_create` has run when these return; it takes part in the step from
  // the next phase on.

  template <class T, class... Arguments>
  T& spawn(Vec2 at, Arguments&&... arguments) {
    return static_cast<T&>(add(std::make_shared<T>(std::forward<Arguments>(arguments)...), at));
  }
  Entity& spawn(Kind kind, Vec2 at, int number = 0);

  // Queries. Each costs what the entities of its kind cost. `T` must be the kind's class.

  template <class T = Entity>
  EntityRange<T> all(Kind kind) const {
    return EntityRange<T>(by_kind_.find(kind));
  }
  /// The oldest entity of the kind; null if there is none.
  template <class T = Entity>
  T* first(Kind kind) const {
    for (T& entity : all<T>(kind)) return &entity;
    return nullptr;
  }
  /// The oldest copy with that number; null if there is none.
  Entity* numbered(Kind kind, int number) const;
  bool exists(Kind kind) const;
  bool exists(Kind kind, int number) const { return numbered(kind, number) != nullptr; }
  EntityRange<Entity> everything() const { return EntityRange<Entity>(&in_order_); }

  // Leaving. The change happens when the step is over; the last request counts.

  struct Neighbour {
    int offset;  ///< In the order of scenes.
  };
  struct GameEnd {};
  using Destination = std::variant<std::string, Neighbour, GameEnd>;

  void go_to(std::string_view scene_name) { destination_ = std::string(scene_name); }
  void go_to_next() { destination_ = Neighbour{+1}; }
  void go_to_previous() { destination_ = Neighbour{-1}; }
  void end_game() { destination_ = GameEnd{}; }
  const std::optional<Destination>& destination() const { return destination_; }

  // Running, for the director.

  void start_game();
  void start();
  void step(const Input& input, const std::vector<Notice>& notices);
  void draw(Canvas& canvas) const;
  void end();
  void finish_game();

 private:
  friend class Entity;

  Entity& add(std::shared_ptr<Entity> entity, Vec2 at);

  void animate();
  void tell_of(const std::vector<Notice>& notices);
  void run_timers();
  void deliver(const Input& input);
  static void deliver(Entity& entity, std::span<const Vec2> touches, void (Entity::*handler)());
  void move();
  void run_contacts();
  static void run_contacts(Entity& entity, ContactTurn turn, long last_serial);
  void report_outside();
  /// Puts the entity into a list of those that take part in a phase, in its place by age.
  static void enlist(std::vector<Entity*>& list, Entity& entity);
  /// Visits, oldest first, the entities of such a list that are not removed and not newer than
  /// `last_serial`; each once, even if others join on the way.
  template <class Visit>
  static void walk(const std::vector<Entity*>& list, long last_serial, Visit visit);
  void tell_all(void (Entity::*handler)());
  void sweep();

  std::string name_;
  Context context_;
  long now_ = 0;
  long last_serial_ = 0;
  bool has_removed_ = false;
  std::optional<Destination> destination_;
  std::vector<std::shared_ptr<Entity>> owned_;
  std::vector<Entity*> in_order_;
  NameMap<Kind, std::vector<Entity*>> by_kind_;
  // Those with timers and those with contacts: the other entities have nothing to do in these
  // phases, and a crowded scene is quicker without reaching them.
  std::vector<Entity*> timed_;
  std::vector<Entity*> in_contact_;
};

}  // namespace grimbolt
