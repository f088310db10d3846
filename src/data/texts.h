#pragma once

#include <string>

#include "data/language.h"
#include "data/talk_lines.h"
#include "runtime/core/name.h"
#include "runtime/core/name_map.h"

namespace grimbolt {

/// Every worded text of the screens and all the hero's talk, in both languages.
class Texts {
 public:
  /// Reads `texts/*.toml`, whose lines read `key = { en = "...", tr = "..." }`.
  static Texts load(const std::string& asset_folder);

  /// Throws an `AssetError` if there is no such text.
  const std::string& get(TextId id, Language language) const;

  const TalkLines& talk() const { return talk_; }

 private:
  struct Forms {
    std::string english;
    std::string turkish;
  };

  NameMap<TextId, Forms> texts_;
  TalkLines talk_;
};

}  // namespace grimbolt
