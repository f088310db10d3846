#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/graphics/canvas.h"
#include "runtime/graphics/sprite_book.h"
#include "runtime/input/input.h"
#include "runtime/scene/animation.h"
#include "runtime/scene/motion.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/timers.h"

namespace grimbolt {

/// When in a step a contact is handled: all early ones come before any ordinary one.
enum class ContactTurn { early, ordinary };

/// Anything that stands in a scene. It has a place, a picture and a motion that anybody may read
/// and write, and it acts by overriding the handlers of the events that concern it.
///
/// The constructor only stores its arguments; the entity has no scene until `on_create`.
///
/// What a step looks at first in each phase lies in the entity's first cache line, with the table
/// of its handlers, so that an entity with nothing to do in a phase costs the scene no other line.
class alignas(64) Entity : public std::enable_shared_from_this<Entity> {
  bool removed_ = false;
  bool has_timer_ = false;
  bool has_contact_ = false;
  bool has_early_contact_ = false;

 public:
  Animation animation;
  Motion motion;  ///< Of which only the first line's share tells whether it is at rest.
  Vec2 position;
  Facing facing = Facing::right;
  double angle = 0;  ///< Of the picture, counter-clockwise; the mask does not turn.
  double opacity = 1;
  bool visible = true;  ///< A hidden entity is not drawn, but takes part in everything else.
  int depth = 0;        ///< A smaller depth is drawn in front.

  /// `number` tells the copies of a numbered kind apart; it is 0 for other kinds.
  explicit Entity(Kind kind, int number = 0) : kind_(kind), number_(number) {}
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity() = default;

  Kind kind() const { return kind_; }
  int number() const { return number_; }
  /// The kind and the number, as tools print them: `enemy_zombi_3`.
  virtual std::string type_name() const;

  Scene& scene() const { return *scene_; }

  /// Takes it out of every query and event. A handler that it is in runs to its end.
  void remove();
  bool removed() const { return removed_; }

  // The picture.

  /// Changes the picture and its mask. The animation runs on from where it is.
  void set_sprite(SpriteId sprite);
  SpriteId sprite() const { return sprite_id_; }
  int frame_count() const { return sprite_ != nullptr ? sprite_->frames : 1; }
  /// Faces and turns the picture the way the entity moves.
  void point_along_motion();
  /// Lowers the opacity. True once nothing is left of it.
  bool fade_by(double amount);

  // The mask.

  /// Gives it a mask of its own (round the origin, facing right) in place of its sprites'.
  void set_mask(const Box& mask);
  /// The mask where it lies in the scene.
  Box box() const { return (facing == Facing::left ? mask_.mirrored() : mask_).moved(position); }
  /// Where a touch reaches it, whether it is shown or not.
  virtual Box tap_area() const { return box(); }

  /// Whether its mask, moved by `shift`, overlaps the other's.
  bool overlaps(const Entity& other, Vec2 shift = {}) const {
    return box().moved(shift).overlaps(other.box());
  }
  /// The first entity of that kind which its mask, moved by `shift`, overlaps; null if none.
  Entity* touching(Kind kind, Vec2 shift = {}) const;
  bool touches(Kind kind, Vec2 shift = {}) const { return touching(kind, shift) != nullptr; }
  double distance_to(Vec2 point) const { return distance(box(), point); }
  /// To the nearest entity of that kind; infinite if there is none.
  double distance_to(Kind kind) const;

  /// The point at that offset from it, the offset given for facing right.
  Vec2 ahead(Vec2 offset) const { return position + Vec2{offset.x * forward(facing), offset.y}; }
  /// Sets out towards a point. It does not stop there by itself.
  void head_for(Vec2 point, double speed) { motion.set(speed, direction_of(point - position)); }

 protected:
  // The events, in the order in which they come.
  virtual void on_create() {}
  virtual void on_game_start() {}
  virtual void on_scene_start() {}
  virtual void on_animation_end() {}
  virtual void on_notice(const Notice& /*notice*/) {}
  virtual void on_tap() {}
  virtual void on_held() {}
  virtual void on_release() {}
  virtual void on_right_press() {}
  virtual void on_key_release(Key /*key*/) {}
  virtual void on_step() {}
  /// In each step in which it moves wholly outside the view.
  virtual void on_outside() {}
  virtual void on_end_step() {}
  /// Changes nothing: a run without a window leaves it out.
  virtual void draw(Canvas& canvas) const;
  virtual void on_scene_end() {}
  virtual void on_game_end() {}

  /// From `on_create`: runs the handler in every step, once for each entity of that kind that
  /// overlaps this one after all have moved.
  void on_contact(Kind partner, std::function<void(Entity&)> handler,
                  ContactTurn turn = ContactTurn::ordinary);

  /// How its own sprite is drawn.
  Pose pose() const;

  GameState& game() const { return scene_->context().game; }
  Random& random() const { return scene_->context().random; }
  Audio& audio() const { return scene_->context().audio; }
  void play(SoundId sound) const { audio().play(sound, random().next()); }

 private:
  friend class Scene;
  friend class Timer;

  /// The contacts of one turn. A handler has the same place as its partners: a step looks at
  /// every contact, most of which meet nobody, and the partners are read faster on their own.
  struct Contacts {
    std::vector<const std::vector<Entity*>*> partners;
    std::vector<std::function<void(Entity&)>> handlers;
  };

  void add_timer(Timer& timer);
  Contacts& contacts(ContactTurn turn) {
    return turn == ContactTurn::early ? early_contacts_ : ordinary_contacts_;
  }

  // What a step reads of an entity that has something to do in a phase, together.
  long serial_ = 0;  ///< Its place in the order of creation.
  const Sprite* sprite_ = nullptr;
  Box mask_;
  std::vector<Timer*> timers_;
  Contacts early_contacts_;
  Contacts ordinary_contacts_;

  Kind kind_;
  int number_;
  bool has_own_mask_ = false;
  Scene* scene_ = nullptr;
  SpriteId sprite_id_;
};

/// Keeps hold of another entity from step to step. It reads as null once that one is removed.
template <class T = Entity>
class Ref {
 public:
  Ref() = default;
  Ref(T& entity) : alive_(entity.weak_from_this()), entity_(&entity) {}

  T* get() const { return alive_.expired() || entity_->removed() ? nullptr : entity_; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  std::weak_ptr<const Entity> alive_;
  T* entity_ = nullptr;
};

}  // namespace grimbolt
