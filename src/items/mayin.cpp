#include "items/mayin.h"

#include <array>

namespace grimbolt {
namespace {

// A frame of the mine's blinking lasts this many steps, and it beeps once in the lit one.
constexpr double idle_frame_steps = 15;
constexpr double armed_frame_steps = 5;
constexpr int lit_frame = 2;
constexpr double earshot = 240;

/// A sound of the blast, and the frame at which it comes.
struct Cue {
  double frame;
  SoundId sound;
};

constexpr SoundId beep = "snd_mine_bip"_sound;
constexpr auto blast_cues =
    std::to_array<Cue>({{1, beep}, {3, beep}, {5, beep}, {7, beep}, {8, "snd_mine_explode"_sound}});

}  // namespace

Mayin::Mayin() : TapTarget(kinds::mayin, {.picture = "spr_secme_mayin"_sprite, .offset = {0, 2}}) {}

void Mayin::on_create() {
  set_sprite("spr_mayin"_sprite);
  animation.speed = 1 / idle_frame_steps;
  depth = depths::floor_hazard;
  on_contact(kinds::player_body, [this](Entity& /*hero*/) { go_off(); });
  for (const Kind kind : kinds::zone_enemies) {
    on_contact(kind, [this](Entity& /*enemy*/) {
      if (armed()) go_off();
    });
  }
}

void Mayin::on_tap() {
  if (!degisken().mayin_aktif_etme) return;
  degisken().mayin_aktif_etme = false;
  hizlan_ = true;
  set_sprite("spr_mayin_armed"_sprite);
  animation.speed = 1 / armed_frame_steps;
}

void Mayin::on_step() {
  if (animation.shown() != lit_frame || distance_to(degisken().hero_position()) >= earshot) return;
  if (ses_.pass(armed() ? armed_frame_steps : idle_frame_steps)) play(beep);
}

void Mayin::go_off() {
  scene().spawn<MayinPatlama>(position);
  remove();
}

MayinPatlama::MayinPatlama()
    : Burst({.kind = kinds::mayin_patlama,
             .sprite = "spr_mayin_patlama"_sprite,
             .latch = &Degisken::mayin_zarar}) {}

void MayinPatlama::on_step() {
  if (ses_ < blast_cues.size() && animation.frame >= blast_cues[ses_].frame) {
    play(blast_cues[ses_++].sound);
  }
}

}  // namespace grimbolt
