#pragma once

namespace grimbolt {

enum class Language { english, turkish };

}  // namespace grimbolt
