/*
 * Pins down the order and timing of what a scene tells its entities. Probes write their events
 * into a log held by the fixture, and tests hook code into a probe's steps, notices and contacts
 * to spawn or remove others in mid-step. The log is then compared with the expected order. The
 * last test checks how touches are gathered between steps.
 */
#include <gmock/gmock.h>

#include <utility>

#include "runtime/scene/director.h"
#include "support/test_game.h"

namespace grimbolt {
namespace {

using testing::ElementsAre;

constexpr Kind probe_kind{"probe"};
constexpr Kind other_kind{"other"};

/// Writes down every event that it gets, and does in it whatever the test says.
class Probe final : public Entity {
 public:
  explicit Probe(std::vector<std::string>& log, Kind kind = probe_kind) : Entity(kind), log_(log) {
    // Reaches further right than left, so that mirroring it makes a difference that a test can
    // measure.
    set_mask({.left = -10, .top = -10, .right = 30, .bottom = 10});
  }

  using Entity::on_contact;

  Timer timer{*this, [this] { note("timer"); }};
  Gate gate{*this};
  // Does nothing by default, since calling an empty `std::function` would throw.
  std::function<void()> each_step = [] {};
  std::function<void()> each_notice = [] {};

 private:
  void note(const char* event) { log_.emplace_back(event); }
  void on_game_start() override { note("game start"); }
  void on_scene_start() override { note("scene start"); }
  void on_animation_end() override { note("animation end"); }
  void on_notice(const Notice& /*notice*/) override {
    note("notice");
    each_notice();
  }
  void on_tap() override { note("tap"); }
  void on_held() override { note("held"); }
  void on_release() override { note("release"); }
  void on_outside() override { note("outside"); }
  void on_end_step() override { note("end step"); }
  void on_scene_end() override { note("scene end"); }
  void on_game_end() override { note("game end"); }
  void on_step() override {
    note("step");
    each_step();
  }

  std::vector<std::string>& log_;
};

class SceneTest : public testing::Test {
 protected:
  SceneTest() {
    run.game.open(SceneEntry{"empty", [](Scene&) {}});
  }

  Probe& spawn(Vec2 at, Kind kind = probe_kind) {
    // Probes of another kind write into `ignored`, which leaves `log` to the events of
    // `probe_kind`.
    return run.scene().spawn<Probe>(at, kind == probe_kind ? log : ignored, kind);
  }
  long count(const char* event) const { return std::ranges::count(log, event); }

  // The logs stand before `run` so that they outlive the probes, which hold references to them.
  std::vector<std::string> log;
  std::vector<std::string> ignored;
  TestGame run;
};

TEST_F(SceneTest, EventsOfAStepComeInTheirOrder) {
  Probe& probe = spawn({5, 5});
  probe.set_sprite("spr_pencere1"_sprite);
  // Starts on the last frame, so that the animation ends within the single step of this test.
  probe.animation.frame = probe.frame_count() - 1;
  probe.timer.set(1);
  // Goes from x = 5 to x = −95, where the other probe stands outside the view. One step thus
  // brings both the contact and the leaving.
  probe.motion.set(100, direction::left);
  probe.on_contact(other_kind, [&](Entity&) { log.emplace_back("contact"); });
  spawn({-95, 5}, other_kind);
  run.device.notices.post({VideoWatched{}});

  run.tap({5, 5});

  EXPECT_THAT(log, ElementsAre("animation end", "notice", "timer", "tap", "held", "release", "step",
                               "contact", "outside", "end step"));
}

TEST_F(SceneTest, TimersAndGatesRoundAFractionUp) {
  Probe& probe = spawn({});
  probe.timer.set(7.5);
  EXPECT_TRUE(probe.gate.pass(7.5));
  // 7.5 steps count as 8: nothing happens after seven, and the next step fires the timer and opens
  // the gate.
  run.step(7);
  EXPECT_EQ(count("timer"), 0);
  // A refused pass does not lengthen the wait, or the gate would not open one step later.
  EXPECT_FALSE(probe.gate.pass(100));
  run.step();
  EXPECT_EQ(count("timer"), 1);
  // Unlike `pass()`, this shuts the gate for good, as the hundred steps below show.
  EXPECT_TRUE(probe.gate.pass_once());
  run.step(100);
  EXPECT_EQ(count("timer"), 1);
  EXPECT_FALSE(probe.gate.is_open());
}

TEST_F(SceneTest, WhatIsSpawnedJoinsTheNextPhaseAndWhatIsRemovedIsGoneAtOnce) {
  Probe& first = spawn({}, other_kind);
  const Ref<Probe> victim = spawn({});
  // `first` was created earlier, so it acts before the victim has had its own step.
  first.each_step = [&] {
    victim->remove();
    EXPECT_FALSE(victim);
    EXPECT_FALSE(run.scene().exists(probe_kind));
    spawn({});
  };
  run.step();
  // This comes from the newly spawned probe, which missed the step phase but joined the one at its
  // end. The victim wrote nothing.
  EXPECT_THAT(log, ElementsAre("end step"));
  EXPECT_EQ(victim.get(), nullptr);
}

TEST_F(SceneTest, WhatANoticeSpawnsHearsNoneOfTheOthersOfItsStep) {
  spawn({}, other_kind).each_notice = [&] { spawn({}); };
  run.device.notices.post({VideoWatched{}});
  run.device.notices.post({VideoWatched{}});
  run.step();
  // The probe spawned by the first notice does not hear the second, though both are handed out in
  // the same step.
  EXPECT_EQ(count("notice"), 0);
}

TEST_F(SceneTest, AnEarlyContactOfALaterEntityComesFirst) {
  spawn({}).on_contact(other_kind, [](Entity&) { ADD_FAILURE() << "the shot got through"; });
  // Removes the shot in its early turn, before the older probe's ordinary contact can see it.
  spawn({}).on_contact(
      other_kind, [](Entity& shot) { shot.remove(); }, ContactTurn::early);
  spawn({}, other_kind);
  run.step();
  EXPECT_FALSE(run.scene().exists(other_kind));
}

TEST_F(SceneTest, ContactsComeInTheOrderOfCreationHoweverLateTheyWereGiven) {
  std::vector<std::string> met;
  const auto meeting = [&met](const char* who) {
    return [&met, who](Entity& /*other*/) { met.emplace_back(who); };
  };
  Probe& older = spawn({});
  Probe& middle = spawn({});
  Probe& younger = spawn({});
  bool given = false;
  middle.on_contact(other_kind, [&](Entity& other) {
    meeting("middle")(other);
    // Gives the two contacts on the first call only, as the second step would otherwise add them
    // again.
    if (std::exchange(given, true)) return;
    older.on_contact(other_kind, meeting("older"));      // Behind the walk: from the next step.
    younger.on_contact(other_kind, meeting("younger"));  // Ahead of it: in this step already.
  });
  spawn({}, other_kind);

  run.step();
  EXPECT_THAT(met, ElementsAre("middle", "younger"));
  met.clear();
  run.step();
  EXPECT_THAT(met, ElementsAre("older", "middle", "younger"));
}

TEST_F(SceneTest, MasksMirrorAndOnlyOverlapPastTheirEdges) {
  Probe& probe = spawn({100, 100});
  spawn({140, 100}, other_kind);
  // The masks span x 90 to 130 and 130 to 170. A shared edge is no contact, but one unit further
  // they overlap.
  EXPECT_FALSE(probe.touches(other_kind));
  EXPECT_TRUE(probe.touches(other_kind, {1, 0}));
  probe.facing = Facing::left;
  // Mirrored, the probe's mask spans x 70 to 110, which leaves 20 up to 130.
  EXPECT_EQ(probe.distance_to(other_kind), 20);
  // The point is 3 left of the mask and 4 below it, and so 5 away.
  EXPECT_EQ(probe.distance_to(Vec2{67, 114}), 5);
}

TEST_F(SceneTest, MotionIsExactAlongTheAxesAndGravityBendsIt) {
  Probe& climber = spawn({50, 577});
  climber.head_for({50, 375}, 1);
  Probe& thrown = spawn({0, 0});
  thrown.motion.set_velocity({3, -10});
  thrown.motion.gravity = 2;
  run.step(9);
  EXPECT_NEAR(thrown.position.x, 27, 1e-9);
  // Gravity is added before each move, so the steps go −8, −6 and so on up to 8 and cancel out
  // after nine.
  EXPECT_NEAR(thrown.position.y, 0, 1e-9);
  // 9 + 193 = 202 steps of one unit cover 577 − 375. The comparison is exact, so no rounding may
  // creep in along an axis.
  run.step(193);
  EXPECT_EQ(climber.position, (Vec2{50, 375}));
}

TEST_F(SceneTest, ThirtyThirtiethsMakeAFrameAndAFade) {
  Probe& probe = spawn({});
  probe.set_sprite("spr_baslangic"_sprite);
  probe.animation.speed = 1.0 / 30;
  // Thirty additions of 1/30 in floating point need not give exactly 1, yet the fade must end in
  // step 30, neither sooner nor later.
  probe.each_step = [&] { EXPECT_EQ(probe.fade_by(1.0 / 30), run.scene().now() == 30); };
  run.step(29);
  EXPECT_EQ(probe.animation.shown(), 0);
  run.step();
  EXPECT_EQ(probe.animation.shown(), 1);
}

TEST_F(SceneTest, ASceneChangesAfterTheStepAndTheGameEndsOnce) {
  const auto with_probe = [&](Scene& scene) { scene.spawn<Probe>({}, log); };
  const std::vector<SceneEntry> order{{"first", with_probe}, {"second", with_probe}};
  Director director(order, run.scene().context());
  director.open("first");
  // Takes effect after the step that follows, so the first scene still gets its "step" and "end
  // step".
  director.scene().go_to_next();
  director.step({}, {});
  EXPECT_EQ(director.scene().name(), "second");
  director.scene().end_game();
  director.step({}, {});
  // The game has already ended in the step above, so neither this nor the last step adds to the
  // log.
  director.end_game();
  director.step({}, {});

  EXPECT_THAT(log, ElementsAre("game start", "scene start", "step", "end step", "scene end",
                               "scene start", "step", "end step", "scene end", "game end"));
}

TEST(Touches, ABriefPressIsNotLostAndALongOneIsHeldInEveryStep) {
  Touches touches;
  touches.press(1, {10, 10});
  // Pressed and let go before anything was taken, yet the touch still counts as a tap and as held
  // in one step.
  touches.release(1, {10, 10});
  touches.press(2, {20, 20});
  const Input first = touches.take();
  EXPECT_EQ(first.taps.size(), 2);
  EXPECT_EQ(first.held.size(), 2);
  EXPECT_THAT(first.releases, ElementsAre(Vec2{10, 10}));

  touches.move(2, {30, 30});
  const Input second = touches.take();
  EXPECT_TRUE(second.taps.empty());
  EXPECT_THAT(second.held, ElementsAre(Vec2{30, 30}));

  touches.release(2, {30, 30});
  EXPECT_TRUE(touches.take().held.empty());
  // The call above has taken the release as well, so nothing is left over.
  EXPECT_TRUE(touches.take().empty());
}

}  // namespace
}  // namespace grimbolt
