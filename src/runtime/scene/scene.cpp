/*
 * Owns a running scene's entities and takes them through each step phase by phase. A new entity
 * gets the next serial and goes to the end of the lists, which thus run from oldest to newest.
 * Removed entities stay listed, passed over by ranges and walks, until the sweep at the end of the
 * step erases them. Handlers may therefore spawn and remove while a loop runs: places in a vector
 * outlast its growth, and the scene holds on to its entities until the sweep.
 */
#include "runtime/scene/scene.h"

#include <algorithm>

#include "runtime/core/asset_error.h"
#include "runtime/scene/entity.h"
#include "runtime/scene/kind_list.h"
#include "runtime/services/notice.h"

namespace grimbolt {

Scene::Scene(std::string name, const Context& context)
    : name_(std::move(name)), context_(context) {}

Scene::~Scene() = default;

Entity& Scene::spawn(Kind kind, Vec2 at, int number) {
  const KindList::Factory* make = context_.kinds.find(kind);
  if (make == nullptr) {
    throw AssetError(name_, std::string("unknown entity type ").append(kind.text()));
  }
  return add((*make)(number), at);
}

Entity& Scene::add(std::shared_ptr<Entity> entity, Vec2 at) {
  // Growth of owned_ moves the pointers but not the entities, so the raw pointers in the other
  // lists hold until the sweep.
  Entity& added = *owned_.emplace_back(std::move(entity));
  in_order_.push_back(&added);
  by_kind_[added.kind()].push_back(&added);
  added.scene_ = this;
  added.serial_ = ++last_serial_;
  added.position = at;
  if (added.has_timer_) timed_.push_back(&added);  // The newest, so its place is last.
  added.on_create();
  return added;
}

Entity* Scene::numbered(Kind kind, int number) const {
  for (Entity& entity : all(kind)) {
    if (entity.number() == number) return &entity;
  }
  return nullptr;
}

bool Scene::exists(Kind kind) const { return first(kind) != nullptr; }

void Scene::start_game() { tell_all(&Entity::on_game_start); }
void Scene::start() { tell_all(&Entity::on_scene_start); }
void Scene::end() { tell_all(&Entity::on_scene_end); }
void Scene::finish_game() { tell_all(&Entity::on_game_end); }

void Scene::step(const Input& input, const std::vector<Notice>& notices) {
  // The number goes up before the timers run: a timer set for 1 step during step 10 is due in step
  // 11.
  ++now_;
  animate();
  tell_of(notices);
  run_timers();
  if (!input.empty()) deliver(input);
  tell_all(&Entity::on_step);
  move();
  run_contacts();
  report_outside();
  tell_all(&Entity::on_end_step);
  sweep();
}

void Scene::draw(Canvas& canvas) const {
  std::vector<const Entity*> shown;
  shown.reserve(in_order_.size());
  for (const Entity& entity : everything()) {
    if (entity.visible) shown.push_back(&entity);
  }
  // Greater depths are drawn first and so lie behind. Equal depths keep their order of creation:
  // with depths 5, 0, 5 the first is drawn, then the third, then the second.
  std::ranges::stable_sort(shown, std::greater{}, &Entity::depth);
  for (const Entity* entity : shown) entity->draw(canvas);
}

void Scene::animate() {
  for (Entity& entity : everything()) {
    // The speed first: it lies in the entity's first cache line, and most pictures hold still.
    if (entity.animation.speed == 0 || entity.sprite_ == nullptr) continue;
    if (entity.animation.advance(entity.sprite_->frames)) entity.on_animation_end();
  }
}

void Scene::tell_of(const std::vector<Notice>& notices) {
  // What a notice spawns hears none of the others of this step.
  const long last_serial = last_serial_;
  for (const Notice& notice : notices) {
    for (Entity& entity : everything()) {
      if (entity.serial_ <= last_serial) entity.on_notice(notice);
    }
  }
}

void Scene::run_timers() {
  walk(timed_, last_serial_, [this](const Entity& entity) {
    for (Timer* timer : entity.timers_) {
      // An earlier timer's action may have removed the entity; its later timers must then not
      // fire.
      if (!entity.removed()) timer->fire_if_due(now_);
    }
  });
}

void Scene::deliver(const Input& input) {
  // What a touch spawns must not be reached by that same touch, so each entity gets all of its
  // events in one pass over those that were there before.
  for (Entity& entity : everything()) {
    deliver(entity, input.taps, &Entity::on_tap);
    deliver(entity, input.held, &Entity::on_held);
    deliver(entity, input.releases, &Entity::on_release);
    deliver(entity, input.right_presses, &Entity::on_right_press);
    for (const Key key : input.released_keys) {
      if (!entity.removed()) entity.on_key_release(key);
    }
  }
}

void Scene::deliver(Entity& entity, std::span<const Vec2> touches, void (Entity::*handler)()) {
  for (const Vec2 touch : touches) {
    // Checked afresh for each touch, since the handler may have removed the entity.
    if (!entity.removed() && entity.tap_area().contains(touch)) (entity.*handler)();
  }
}

void Scene::move() {
  for (Entity& entity : everything()) {
    if (!entity.motion.at_rest()) entity.position += entity.motion.advance();
  }
}

void Scene::run_contacts() {
  // What a contact spawns meets nothing until the next step.
  const long last_serial = last_serial_;
  // All early contacts come before any ordinary one. Both walks share one limit, so what an early
  // contact spawns is left out of the ordinary turn too.
  walk(in_contact_, last_serial, [last_serial](Entity& entity) {
    if (entity.has_early_contact_) run_contacts(entity, ContactTurn::early, last_serial);
  });
  walk(in_contact_, last_serial,
       [last_serial](Entity& entity) { run_contacts(entity, ContactTurn::ordinary, last_serial); });
}

void Scene::run_contacts(Entity& entity, ContactTurn turn, long last_serial) {
  // By place, not by reference: a handler may give it more contacts.
  const std::size_t count = entity.contacts(turn).partners.size();
  // Contacts that a handler adds to this same turn lie past the count and wait for the next step.
  for (std::size_t index = 0; index < count; ++index) {
    const std::vector<Entity*>* partners = entity.contacts(turn).partners[index];
    if (partners->empty()) continue;
    for (Entity& partner : EntityRange<Entity>(partners)) {
      if (partner.serial_ > last_serial || &partner == &entity) continue;
      if (entity.overlaps(partner)) entity.contacts(turn).handlers[index](partner);
      if (entity.removed()) return;
    }
  }
}

void Scene::report_outside() {
  for (Entity& entity : everything()) {
    // An entity at rest is not reported, wherever it lies; a moving one is reported in each step
    // it ends outside.
    if (!entity.motion.at_rest() && !entity.box().overlaps(view)) entity.on_outside();
  }
}

void Scene::enlist(std::vector<Entity*>& list, Entity& entity) {
  const auto age = [](const Entity* listed) { return listed->serial_; };
  // A walk stops at the first serial beyond its limit, so the list must stay sorted: 7 joins 2, 5,
  // 9 just before the 9. An entity already listed would be entered twice.
  list.insert(std::ranges::upper_bound(list, entity.serial_, {}, age), &entity);
}

template <class Visit>
void Scene::walk(const std::vector<Entity*>& list, long last_serial, Visit visit) {
  // Size and places are read anew each time, as a visit may insert. If 8 is visited at place 1 of
  // 3, 8 and a 5 joins, 8 moves to place 2 and the index follows, so 8 is not visited again and 5
  // waits for the next walk.
  for (std::size_t index = 0; index < list.size() && list[index]->serial_ <= last_serial; ++index) {
    if (index + fetch_distance < list.size()) fetch_ahead(list[index + fetch_distance]);
    Entity& entity = *list[index];
    if (!entity.removed()) visit(entity);
    while (list[index] != &entity) ++index;  // Older ones joined before it.
  }
}

void Scene::tell_all(void (Entity::*handler)()) {
  for (Entity& entity : everything()) (entity.*handler)();
}

void Scene::sweep() {
  if (!std::exchange(has_removed_, false)) return;
  const auto is_removed = [](const auto& entity) { return entity->removed(); };
  std::vector<Kind> swept;
  for (const Entity* entity : in_order_) {
    if (!entity->removed() || std::ranges::count(swept, entity->kind()) > 0) continue;
    swept.push_back(entity->kind());
    std::erase_if(by_kind_[entity->kind()], is_removed);
  }
  std::erase_if(timed_, is_removed);
  std::erase_if(in_contact_, is_removed);
  std::erase_if(in_order_, is_removed);
  // Comes last, because it may destroy the entities, and the tests on the other lists still read
  // them.
  std::erase_if(owned_, is_removed);
}

}  // namespace grimbolt
