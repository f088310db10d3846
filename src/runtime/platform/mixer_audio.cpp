#include "runtime/platform/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <mutex>
#include <utility>

#include "runtime/audio/mixer.h"
#include "runtime/audio/silent_audio.h"
#include "runtime/audio/sound_list.h"
#include "runtime/platform/sound_library.h"

namespace grimbolt {
namespace {

constexpr int stereo = 2;
/// 12 ms: a tap is answered within the step, and thirty ticks a second stay even.
constexpr int frames_in_buffer = 512;
constexpr int for_ever = -1;
/// Music that is cut off mid-wave clicks, so it is faded out over this long before it halts.
constexpr int music_stop_milliseconds = 40;

/// SDL2_mixer's hold on the audio device. It asks for floats, which cannot clip before the limiter.
class Speaker {
 public:
  Speaker()
      : has_driver_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0),
        is_open_(has_driver_ &&
                 Mix_OpenAudioDevice(sample_rate, AUDIO_F32SYS, stereo, frames_in_buffer,
                                     /*device=*/nullptr, /*allowed_changes=*/0) == 0) {}
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker() {
    if (is_open_) Mix_CloseAudio();
    Mix_Quit();
    if (has_driver_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool is_open() const { return is_open_; }

 private:
  bool has_driver_;
  bool is_open_;
};

/// Audio on SDL2_mixer, which drives the device and streams one piece of music at a time. It has
/// no priorities, no fade to a gain and no master gain over the music, so each buffer that it has
/// filled is finished by our `Mixer`, on the device's thread.
class MixerAudio final : public Audio {
 public:
  MixerAudio(std::unique_ptr<Speaker> speaker, const std::string& assets)
      : speaker_(std::move(speaker)), library_(assets) {
    Mix_SetPostMix(finish_buffer, this);
  }

  ~MixerAudio() override {
    Mix_HaltMusic();
    Mix_SetPostMix(nullptr, nullptr);
  }

  void play(SoundId sound, std::uint32_t roll) override {
    if (!sound) return;
    const SoundLibrary::Sound& set = library_[sound];
    if (set.members.empty()) return;
    const std::scoped_lock lock(mutex_);
    mixer_.start(sound, set.members[roll % set.members.size()], set.priority);
  }

  void loop(SoundId music) override {
    Mix_HaltMusic();
    music_is_stopping_ = false;
    music_ = music;
    music_to_begin_ = library_[music].music.get();
    fade(music, 1, 0);
  }

  void stop(SoundId sound) override {
    const std::scoped_lock lock(mutex_);
    if (is_the_music(sound)) {
      mixer_.fade_music(0, music_stop_milliseconds);
      music_is_stopping_ = music_to_begin_ == nullptr;
      music_ = {};
      music_to_begin_ = nullptr;
    }
    mixer_.stop(sound);
  }

  bool is_playing(SoundId sound) const override {
    const std::scoped_lock lock(mutex_);
    return is_the_music(sound) || mixer_.is_playing(sound);
  }

  double seconds(SoundId sound) const override { return library_[sound].seconds; }

  void fade(SoundId sound, double gain, int milliseconds) override {
    const std::scoped_lock lock(mutex_);
    if (is_the_music(sound)) mixer_.fade_music(gain, milliseconds);
    mixer_.fade(sound, gain, milliseconds);
  }

  void set_master_gain(double gain) override {
    const std::scoped_lock lock(mutex_);
    mixer_.set_master_gain(gain);
  }

  void end_step() override {
    if (music_to_begin_) Mix_PlayMusic(std::exchange(music_to_begin_, nullptr), for_ever);
    if (music_is_stopping_ && music_is_faded()) {
      Mix_HaltMusic();
      music_is_stopping_ = false;
    }
    const std::scoped_lock lock(mutex_);
    mixer_.end_step();
  }

 private:
  static void finish_buffer(void* self, Uint8* bytes, int size) {
    auto& audio = *static_cast<MixerAudio*>(self);
    const std::scoped_lock lock(audio.mutex_);
    audio.mixer_.mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
  }

  bool is_the_music(SoundId sound) const { return music_ && sound == music_; }

  bool music_is_faded() const {
    const std::scoped_lock lock(mutex_);
    return mixer_.music_is_faded();
  }

  std::unique_ptr<Speaker> speaker_;
  SoundLibrary library_;
  SoundId music_;
  /// Music waits for the end of the step, by when the game may have turned the sound off.
  Mix_Music* music_to_begin_ = nullptr;
  /// Stopped music plays on, fading, until a step finds it silent.
  bool music_is_stopping_ = false;
  /// Guards `mixer_`. SDL2_mixer holds its own lock while it takes this one, so it is never called
  /// under this one.
  mutable std::mutex mutex_;
  Mixer mixer_;
};

}  // namespace

std::unique_ptr<Audio> open_audio(const std::string& assets) {
  auto speaker = std::make_unique<Speaker>();
  if (!speaker->is_open()) return std::make_unique<SilentAudio>();
  return std::make_unique<MixerAudio>(std::move(speaker), assets);
}

}  // namespace grimbolt
