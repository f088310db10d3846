/*
 * Opens levels from text, steps the real game and finds entities in its current scene. The assets
 * are loaded at the first call of content() and shared from then on.
 */
#include "support/test_game.h"

#include <algorithm>
#include <stdexcept>

#include "app/scene_order.h"
#include "runtime/core/document.h"

namespace grimbolt {

const Content& content() {
  static const Content loaded(BAKED_ASSETS);
  return loaded;
}

int RecordingAudio::count(SoundId sound) const {
  return static_cast<int>(std::ranges::count(played, sound));
}

void TestGame::open_level(std::string_view layout, LevelId level) {
  // Kept in a member, so that the layout outlives this call. Text that does not parse throws
  // before the game opens anything.
  layout_ = LevelLayout::read(Node::parse(layout, "layout"), content().sprites);
  game.open(level_scene(content(), level, layout_));
}

void TestGame::step(int count) {
  for (int done = 0; done < count; ++done) game.step({});
}

bool TestGame::run_until(const std::function<bool()>& done, int limit) {
  // Asks before each step, so a condition that already holds costs no step, and one met by the
  // last step still counts.
  for (int steps = 0; steps < limit && !done(); ++steps) step();
  return done();
}

void TestGame::put_hero(Storey storey, double x) {
  for (Entity& countdown : scene().all(kinds::baslangic)) countdown.remove();
  hero().position = {x, walking_y[storey]};
  hero().facing = way_along(storey);
}

int TestGame::count(Kind kind) const {
  return static_cast<int>(std::ranges::distance(scene().all(kind)));
}

Entity& TestGame::existing(Kind kind) const {
  Entity* entity = scene().first(kind);
  if (entity == nullptr) throw std::runtime_error(std::string("there is no ").append(kind.text()));
  return *entity;
}

}  // namespace grimbolt
