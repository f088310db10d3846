/*
 * Plays notes and MIDI files through one FluidSynth synthesiser and returns what it renders. The
 * calls share its state: a patch keeps the channel it was first given, and `note` clears its sound
 * away before the next. `note` also turns the reverb off and `perform` does not turn it on again,
 * so music that is to have its hall needs a `Sampler` that has played no note before.
 */
#include "bake/sound/sampler.h"

#include <fmt/core.h>

#include <stdexcept>

#include "runtime/core/asset_error.h"

namespace grimbolt::sound {
namespace {

// A patch keeps its channel for good, so this also bounds how many patches one `Sampler` can play.
constexpr int channel_count = 64;
constexpr int melody_bank = 0;
constexpr int drum_bank = 128;
constexpr int note_velocity = 115;
/// Enough for a note that was cut off to leave the synthesiser's buffers.
constexpr std::size_t flush_frames = 2048;
constexpr double ring_out_seconds = 4;
/// The hall in which the music is played, in shares of what the synthesiser allows.
constexpr double hall_size = 0.55;
constexpr double hall_damping = 0.4;
/// As abc2midi writes its files.
constexpr double ticks_in_beat = 480;
constexpr double microsecond = 1e-6;

fluid_settings_t* make_settings() {
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", sample_rate);
  fluid_settings_setint(settings, "synth.midi-channels", channel_count);
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  fluid_settings_setint(settings, "synth.chorus.active", 0);
  fluid_settings_setnum(settings, "synth.reverb.room-size", hall_size);
  fluid_settings_setnum(settings, "synth.reverb.damp", hall_damping);
  fluid_settings_setint(settings, "player.reset-synth", 0);
  return settings;
}

int load_font(fluid_synth_t* synth, const char* path) {
  const int font = fluid_synth_sfload(synth, path, /*reset_presets=*/0);
  if (font == FLUID_FAILED) throw AssetError(path, "is no sound font");
  return font;
}

}  // namespace

// The synthesiser is built from the settings and the fonts load into it, so the members must be
// declared in this order. They are destroyed in reverse, which lets the synthesiser go before its
// settings.
Sampler::Sampler()
    : settings_(make_settings(), delete_fluid_settings),
      synth_(new_fluid_synth(settings_.get()), delete_fluid_synth),
      noises_font_(load_font(synth_.get(), NOISES_FONT)),
      instruments_font_(load_font(synth_.get(), INSTRUMENTS_FONT)) {}

Signal Sampler::note(Patch patch, int key, double seconds) {
  fluid_synth_reverb_on(synth_.get(), /*fx_group=*/-1, /*on=*/0);
  const int channel = channel_for(patch);
  fluid_synth_noteon(synth_.get(), channel, key, note_velocity);
  Signal mono = mono_of(render_stereo(samples_in(seconds)));
  // What is still sounding is cut off, and its remains are rendered and thrown away, or they would
  // be heard at the start of the next note.
  fluid_synth_all_sounds_off(synth_.get(), channel);
  render_stereo(flush_frames);
  // A patch need not cover every key, and one that it lacks shows up as silence.
  if (peak_of(mono) == 0) {
    throw std::runtime_error(
        fmt::format("patch [{}, {}] is silent on key {}", patch.bank, patch.program, key));
  }
  return mono;
}

Sampler::Performance Sampler::perform(const std::string& midi_file) {
  const std::unique_ptr<fluid_player_t, decltype(&delete_fluid_player)> player(
      new_fluid_player(synth_.get()), delete_fluid_player);
  fluid_player_add(player.get(), midi_file.c_str());
  fluid_player_play(player.get());

  // The player reads the file, and so learns its length and tempo, only once it is running.
  Performance performance{.stereo = render_stereo(flush_frames)};
  // For example, 7680 ticks are 16 beats, which at 500000 microseconds a beat last 8 seconds. One
  // tempo is taken to hold for the whole piece. `frames` counts the music alone, while `stereo`
  // goes on through the ring-out.
  const double beats = std::round(fluid_player_get_total_ticks(player.get()) / ticks_in_beat);
  if (beats == 0) throw AssetError(midi_file, "holds no music");
  performance.frames = samples_in(beats * fluid_player_get_midi_tempo(player.get()) * microsecond);
  const Signal rest = render_stereo(performance.frames + samples_in(ring_out_seconds));
  performance.stereo.insert(performance.stereo.end(), rest.begin(), rest.end());
  return performance;
}

int Sampler::channel_for(Patch patch) {
  const std::pair key{patch.bank, patch.program};
  if (const auto known = channels_.find(key); known != channels_.end()) return known->second;
  const int channel = static_cast<int>(channels_.size());
  const int font =
      patch.bank == melody_bank || patch.bank == drum_bank ? instruments_font_ : noises_font_;
  // A patch that cannot be selected is not recorded, so its channel number goes to the next new
  // one.
  if (fluid_synth_program_select(synth_.get(), channel, font, patch.bank, patch.program) !=
      FLUID_OK) {
    throw std::runtime_error(fmt::format("unknown patch [{}, {}]", patch.bank, patch.program));
  }
  return channels_[key] = channel;
}

Signal Sampler::render_stereo(std::size_t frames) {
  Signal stereo(stereo_channels * frames);
  // Both sides go into one buffer, interleaved, with the left starting at 0 and the right at 1.
  // Each call also moves a running player on by this many frames.
  fluid_synth_write_float(synth_.get(), static_cast<int>(frames), stereo.data(), /*loff=*/0,
                          stereo_channels, stereo.data(), /*roff=*/1, stereo_channels);
  return stereo;
}

}  // namespace grimbolt::sound
