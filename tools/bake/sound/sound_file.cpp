/*
 * Moves signals between memory and sound files through libsndfile. Both writers share one loop and
 * differ in format and channel count, while the reader takes its channel count from the file.
 * Failures to open for reading or to write a piece surface as an AssetError with the path.
 */
#include "bake/sound/sound_file.h"

#include <algorithm>
#include <sndfile.hh>

#include "runtime/core/asset_error.h"

namespace grimbolt::sound {
namespace {

/// The Vorbis encoder takes its input on the stack, so it is fed in pieces.
constexpr std::size_t samples_in_piece = 8192;

void write(const std::string& path, const Signal& signal, int format, int channels) {
  SndfileHandle file(path, SFM_WRITE, format, channels, sample_rate);
  // 20,000 samples go out as 8192, 8192 and 3616. The count is in samples, not frames; since 8192
  // is even, no piece splits a stereo frame.
  for (std::size_t done = 0; done < signal.size(); done += samples_in_piece) {
    const auto count = static_cast<sf_count_t>(std::min(samples_in_piece, signal.size() - done));
    if (file.write(&signal[done], count) != count) throw AssetError(path, "cannot be written");
  }
}

}  // namespace

void write_effect(const std::string& path, const Signal& mono) {
  write(path, mono, SF_FORMAT_WAV | SF_FORMAT_PCM_16, /*channels=*/1);
}

void write_music(const std::string& path, const Signal& stereo) {
  write(path, stereo, SF_FORMAT_OGG | SF_FORMAT_VORBIS, stereo_channels);
}

Recording read_recording(const std::string& path) {
  SndfileHandle file(path);
  if (file.error() != SF_ERR_NO_ERROR) throw AssetError(path, file.strError());
  Recording recording{.channels = static_cast<std::size_t>(file.channels())};
  // `file.frames()` counts one sample per channel, so the buffer needs channels times as many
  // floats.
  recording.samples.resize(recording.channels * file.frames());
  file.readf(recording.samples.data(), file.frames());
  return recording;
}

}  // namespace grimbolt::sound
