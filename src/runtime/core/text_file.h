#pragma once

#include <string>

namespace grimbolt {

/// All that the file holds. Throws an `AssetError` if it cannot be read.
std::string read_text_file(const std::string& path);

}  // namespace grimbolt
