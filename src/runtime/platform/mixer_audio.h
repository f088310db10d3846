#pragma once

#include <memory>
#include <string>

#include "runtime/audio/audio.h"

namespace grimbolt {

/// The sounds of a folder of baked assets, played on the machine's audio device; or a silent
/// `Audio` if it has none. A missing or malformed sound throws an `AssetError`.
std::unique_ptr<Audio> open_audio(const std::string& assets);

}  // namespace grimbolt
