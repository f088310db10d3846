#include "world/building/tunnel.h"

#include <algorithm>

#include "world/building/scenery.h"
#include "world/hero/player_body.h"

namespace grimbolt {
namespace {

constexpr Kind tunel_kapak{"tunel_kapak"};
constexpr Kind tunel_giris{"tunel_giris"};  ///< The entry mouth.
constexpr Kind tunel_devam{"tunel_devam"};
constexpr Kind tunel_cikis{"tunel_cikis"};  ///< The exit mouth.
constexpr Kind tunel_kapak_cikis{"tunel_kapak_cikis"};

struct Measures {
  double cover_y;
  double mouth_y;
  double body_y;
  double crawling_y;
  double drop_forward;  ///< How far the drop carries the hero on.
};

constexpr PerStorey<Measures> measures{
    .middle = {.cover_y = 445,
               .mouth_y = 476,
               .body_y = 492,
               .crawling_y = middle_tunnel_y,
               .drop_forward = 50},
    .top = {.cover_y = 242,
            .mouth_y = 273,
            .body_y = 289,
            .crawling_y = top_tunnel_y,
            .drop_forward = 60},
};

constexpr double climb_forward = 50;
constexpr double body_piece_width = 40;
constexpr int cover_holds_for = 10;

// He dives in his crawling picture and springs out in his upright one, so each starts out sized
// and tipped to look like the other.
constexpr LeapStyle dive{
    .steps = 12, .height = 32, .first_size = 1.2, .first_tilt = -65, .midway_tilt = 75};
constexpr LeapStyle spring{
    .steps = 12, .height = 34, .first_size = 0.75, .first_tilt = 85, .midway_tilt = -25};

/// A hatch in the walkway.
class Cover : public Scenery {
 public:
  explicit Cover(Kind kind) : Scenery(kind, "spr_tunel_kapak"_sprite, depths::tunnel_cover) {}

 protected:
  void break_apart() {
    emit_on_high(pt_kor, 1, position);
    remove();
  }
};

/// The entry cover. It swings open for the hero, and breaks soon after he has gone through it.
class TunelKapak final : public Cover {
 public:
  TunelKapak() : Cover(tunel_kapak) {}

 private:
  void on_create() override {
    Cover::on_create();
    on_contact(kinds::player_body, [this](Entity&) {
      if (!degisken().surunme) return;
      if (!breaking_.running()) animation.speed = 1;
      breaking_.set(cover_holds_for);
    });
  }

  void on_animation_end() override { animation.hold(frame_count() - 1); }

  Timer breaking_{*this, [this] { break_apart(); }};
};

/// The exit cover. It breaks when the hero comes at it from inside.
class TunelKapakCikis final : public Cover {
 public:
  TunelKapakCikis() : Cover(tunel_kapak_cikis) {}

 private:
  void on_create() override {
    Cover::on_create();
    on_contact(kinds::player_body, [this](Entity&) {
      if (std::exchange(degisken().tunelk, false)) break_apart();
    });
  }
};

/// A piece of the tunnel's body. The hero remarks on the first one that he touches in a level.
class TunelDevam final : public ThemedScenery {
 public:
  TunelDevam() : ThemedScenery(tunel_devam, "spr_tunel_devam"_sprite, depths::tunnel) {}

 private:
  void on_create() override {
    ThemedScenery::on_create();
    on_contact(kinds::player_body, [this](Entity&) {
      if (!konus_) return;
      say(Topic::tunnel);
      for (TunelDevam& piece : scene().all<TunelDevam>(tunel_devam)) piece.konus_ = false;
    });
  }

  bool konus_ = true;  ///< The remark is still to come.
};

}  // namespace

void build_tunnel(Scene& scene, const Tunnel& tunnel) {
  const Measures& at = measures[tunnel.storey];
  const auto [left, right] = std::minmax(tunnel.entry_x, tunnel.exit_x);
  // The last piece may reach under the mouth, which is drawn over it.
  for (int piece = 1; left + piece * body_piece_width < right; ++piece) {
    scene.spawn<TunelDevam>({left + piece * body_piece_width, at.body_y});
  }

  const auto spawn_mouth = [&, right = right](Kind kind, double x) {
    const SpriteId picture = x == right ? "spr_tunel_giris"_sprite : "spr_tunel_cikis"_sprite;
    scene.spawn<ThemedScenery>({x, at.mouth_y}, kind, picture, depths::tunnel_mouth);
  };
  spawn_mouth(tunel_giris, tunnel.entry_x);
  spawn_mouth(tunel_cikis, tunnel.exit_x);
  scene.spawn<TunelKapak>({tunnel.entry_x, at.cover_y});
  scene.spawn<TunelKapakCikis>({tunnel.exit_x, at.cover_y});
}

bool enter_tunnel(PlayerBody& hero) {
  Degisken& level = hero.degisken();
  if (!level.surunme || !hero.touches(tunel_kapak)) return false;
  const Measures& at = measures[storey_at(hero.position.y)];
  hero.leap_to({hero.ahead({at.drop_forward, 0}).x, at.crawling_y}, dive);
  hero.show_crawl();
  // He is out of sight in the step in which he drops, so nothing is shown over his head then.
  hero.opacity = 0;
  hero.state = PlayerBody::State::crawling;
  level.tunelk = true;
  return true;
}

void surunme(PlayerBody& hero) {
  hero.show_crawl();
  hero.opacity = 1;
  if (!hero.touches(tunel_cikis)) return;
  hero.degisken().surunme = false;
  hero.leap_to({hero.ahead({climb_forward, 0}).x, walking_y[storey_at(hero.position.y)]}, spring);
  hero.hold_weapon();
  hero.state = PlayerBody::State::walking;
}

}  // namespace grimbolt
