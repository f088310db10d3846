/*
 * Carries out what an entity does to itself and asks of its scene: its picture and mask, its
 * timers, and its contacts with other kinds. Timers and contacts are stored here, but the entity
 * enlists with the scene on its first of either, so that a step can pass over those that have
 * none. Queries walk the scene's list of a kind and leave the entity itself out.
 */
#include "runtime/scene/entity.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "runtime/core/time.h"

namespace grimbolt {

std::string Entity::type_name() const {
  std::string name(kind_.text());
  if (number_ != 0) name.append("_").append(std::to_string(number_));
  return name;
}

// Only raises flags and destroys nothing, which lets a running handler finish.
void Entity::remove() {
  removed_ = true;
  scene_->has_removed_ = true;
}

void Entity::set_sprite(SpriteId sprite) {
  if (sprite == sprite_id_) return;
  sprite_ = &scene_->context().sprites[sprite];
  sprite_id_ = SpriteId(sprite_->name);  // The book's copy of the name outlives the caller's.
  // A mask given by `set_mask` outlasts every change of sprite.
  if (!has_own_mask_) mask_ = sprite_->mask;
  // Brings the frame into the new sprite's range: 5.5 in a sprite of 4 frames becomes 1.5.
  animation.frame = std::fmod(animation.frame, sprite_->frames);
}

void Entity::point_along_motion() {
  const double heading = motion.direction();
  // Straight up and straight down both count as facing right.
  facing = heading > direction::up && heading < direction::down ? Facing::left : Facing::right;
  // Mirroring has already done part of the turn, so only the rest is left for the angle.
  angle = heading - direction_of(facing);
}

bool Entity::fade_by(double amount) {
  opacity -= amount;
  // Repeated subtraction may leave a tiny remainder instead of 0, which must count as gone.
  if (opacity > rounding_tolerance) return false;
  opacity = 0;
  return true;
}

void Entity::add_timer(Timer& timer) {
  timers_.push_back(&timer);
  // Its scene lists it when it is spawned; a timer made later must list it now.
  if (!std::exchange(has_timer_, true) && scene_ != nullptr) Scene::enlist(scene_->timed_, *this);
}

void Entity::set_mask(const Box& mask) {
  mask_ = mask;
  has_own_mask_ = true;
}

Entity* Entity::touching(Kind kind, Vec2 shift) const {
  const Box reach = box().moved(shift);
  for (Entity& other : scene_->all(kind)) {
    if (&other != this && reach.overlaps(other.box())) return &other;
  }
  return nullptr;
}

double Entity::distance_to(Kind kind) const {
  double nearest = std::numeric_limits<double>::infinity();
  for (const Entity& other : scene_->all(kind)) {
    if (&other != this) nearest = std::min(nearest, distance(box(), other.box()));
  }
  return nearest;
}

void Entity::draw(Canvas& canvas) const {
  if (sprite_ != nullptr && opacity > 0) canvas.sprite(sprite_id_, pose());
}

void Entity::on_contact(Kind partner, std::function<void(Entity&)> handler, ContactTurn turn) {
  // Keeps the address of the scene's list, not a copy, so partners that join it later are met too.
  // That list must stay where it is while this entity uses it.
  contacts(turn).partners.push_back(&scene_->by_kind_[partner]);
  contacts(turn).handlers.push_back(std::move(handler));
  // Enlists once, however many contacts are added, and needs the scene to be set.
  if (!std::exchange(has_contact_, true)) Scene::enlist(scene_->in_contact_, *this);
  has_early_contact_ |= turn == ContactTurn::early;
}

Pose Entity::pose() const {
  return {.at = position,
          .frame = animation.shown(),
          .scale = {forward(facing), 1},
          .angle = angle,
          .opacity = opacity};
}

}  // namespace grimbolt
