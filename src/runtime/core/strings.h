#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grimbolt {

/// The pieces between the separators, empty ones too: always one more than there are separators.
std::vector<std::string_view> string_split(char separator, std::string_view text);

/// The same text with a space for every control character, line breaks among them.
std::string on_one_line(std::string_view utf8);

/// In the standard alphabet, padded.
std::string to_base64(std::string_view bytes);
/// Nothing if the text is not what `to_base64` writes.
std::optional<std::string> from_base64(std::string_view text);

}  // namespace grimbolt
