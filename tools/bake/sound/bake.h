#pragma once

#include <string>
#include <vector>

namespace grimbolt::sound {

/// Bakes a file of recipes or a score into a folder of its own in `assets`, with a list of what it
/// holds. A fault in the source is thrown as an `AssetError`.
void bake(const std::string& source, const std::string& assets);

/// Writes the game's list of sounds from the lists of these sources, which have all been baked.
/// Throws an `AssetError` if two of them share a name.
void join_lists(const std::vector<std::string>& sources, const std::string& assets);

}  // namespace grimbolt::sound
