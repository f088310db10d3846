/*
 * Mixes sound effects into a buffer that already holds the music. start() queues a voice,
 * end_step() lets it sound, and mix() fades the music, adds the voices, drops the finished ones,
 * and applies the master gain and then the limiter. Nothing here locks, so a caller that mixes on
 * another thread has to keep the calls apart.
 */
#include "runtime/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "runtime/audio/sound_list.h"

namespace grimbolt {
namespace {

constexpr float full_scale = 32768;
/// The limiter lets go over about this long: too slowly to distort, too fast to be heard pumping.
constexpr float limiter_release_seconds = 0.12F;

}  // namespace

// Starts from the gain reached so far, so a new fade can interrupt an old one without a jump. The
// fade takes at least one sample, which keeps the division valid for 0 milliseconds. From 1 to 0
// in 10 ms is 441 samples, and the first next() gives 440/441.
void Fader::fade(double goal, int milliseconds) {
  const double now = goal_ - slope_ * static_cast<double>(samples_left_);
  goal_ = goal;
  samples_left_ = std::max<std::int64_t>(1, std::int64_t{milliseconds} * sample_rate / 1000);
  slope_ = (goal - now) / static_cast<double>(samples_left_);
}

float Fader::next() {
  if (samples_left_ > 0) --samples_left_;
  return static_cast<float>(goal_ - slope_ * static_cast<double>(samples_left_));
}

void Mixer::start(SoundId sound, const Samples& samples, int priority) {
  const bool is_copy = std::ranges::any_of(
      voices_, [&](const Voice& voice) { return voice.sound == sound && !voice.begun; });
  // Copies are ruled out first, so that a repeated sound does not cost another voice its place.
  if (is_copy || !make_room(priority)) return;
  voices_.push_back(
      {.sound = sound, .samples = samples, .unplayed = *samples, .priority = priority});
}

void Mixer::stop(SoundId sound) {
  std::erase_if(voices_, [&](const Voice& voice) { return voice.sound == sound; });
}

bool Mixer::is_playing(SoundId sound) const {
  return std::ranges::find(voices_, sound, &Voice::sound) != voices_.end();
}

void Mixer::fade(SoundId sound, double gain, int milliseconds) {
  for (Voice& voice : voices_) {
    if (voice.sound == sound) voice.gain.fade(gain, milliseconds);
  }
}

void Mixer::end_step() {
  for (Voice& voice : voices_) voice.begun = true;
}

void Mixer::mix(std::span<float> stereo) {
  for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
    const float gain = music_gain_.next();
    stereo[i] *= gain;
    stereo[i + 1] *= gain;
  }
  for (Voice& voice : voices_) {
    if (voice.begun) voice.add_to(stereo);
  }
  // Comes after the mixing, which is what uses the samples up.
  std::erase_if(voices_, [](const Voice& voice) { return voice.unplayed.empty(); });
  for (float& sample : stereo) sample *= master_gain_;
  for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) limit(stereo[i], stereo[i + 1]);
}

void Mixer::Voice::add_to(std::span<float> stereo) {
  const std::size_t frames = std::min(unplayed.size(), stereo.size() / 2);
  for (std::size_t i = 0; i < frames; ++i) {
    const float sample = unplayed[i] / full_scale * gain.next();
    stereo[2 * i] += sample;
    stereo[2 * i + 1] += sample;
  }
  unplayed = unplayed.subspan(frames);
}

bool Mixer::make_room(int priority) {
  if (voices_.size() < voice_count) return true;
  // Among equals this finds the oldest. If the lowest priority held is 5, a new 5 replaces it and
  // a new 4 is refused.
  const auto least = std::ranges::min_element(voices_, {}, &Voice::priority);
  if (least->priority > priority) return false;
  voices_.erase(least);
  return true;
}

void Mixer::limit(float& left, float& right) {
  limiter_gain_ += (1 - limiter_gain_) / (limiter_release_seconds * sample_rate);
  const float peak = std::max(std::abs(left), std::abs(right));
  // Drops at once, in the same sample: a peak of 1.9 sets the gain to 0.5. Both channels share the
  // gain, so the balance between them stays.
  if (peak * limiter_gain_ > ceiling) limiter_gain_ = ceiling / peak;
  left *= limiter_gain_;
  right *= limiter_gain_;
}

}  // namespace grimbolt
