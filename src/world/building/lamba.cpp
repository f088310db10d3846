#include "world/building/lamba.h"

#include <optional>

#include "data/tile_themes.h"

namespace grimbolt {
namespace {

/// The hero's height in the lift at which a floor's lamps go out.
constexpr PerStorey<std::optional<double>> out_when_hero_at{.bottom = 483, .middle = 283};

constexpr int shards = 15;

}  // namespace

Lamba::Lamba(int zone)
    : TapTarget(kinds::lamba, {.picture = "spr_secme_lamba"_sprite, .offset = {0, -5}}, zone) {}

void Lamba::on_create() {
  // Without the light layer, the picture carries a painted cone.
  set_sprite(high_graphics() ? "spr_lamba"_sprite : "spr_lamba_2"_sprite);
  animation.hold(tile_theme(degisken().level) - 1);
  depth = depths::fitting;
}

void Lamba::on_tap() {
  if (!std::exchange(degisken().lambatekrar, true)) go_out();
}

void Lamba::on_step() {
  if (degisken().playery == out_when_hero_at[storey_of_zone(number())]) go_out();
}

void Lamba::go_out() {
  play("snd_lamba_off"_sound);
  emit_on_high(pt_drone, shards, position);
  remove();
}

}  // namespace grimbolt
