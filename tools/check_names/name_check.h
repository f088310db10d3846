#pragma once

#include <string>
#include <vector>

namespace grimbolt {

/// One message for each sprite, sound, font or text literal in the C++ files below the folder that
/// names nothing in the baked assets.
std::vector<std::string> unknown_names(const std::string& source_folder,
                                       const std::string& asset_folder);

}  // namespace grimbolt
