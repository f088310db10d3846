/*
 * Gathers the TOML files directly in the texts folder into one map from name to wording, and
 * leaves the talk folder to TalkLines.
 */
#include "data/texts.h"

#include "runtime/core/asset_error.h"
#include "runtime/core/document.h"

namespace grimbolt {

Texts Texts::load(const std::string& asset_folder) {
  // The closing slash is part of the length, so a further slash found after it means a subfolder.
  const std::string folder = asset_folder + "/texts/";
  Texts loaded;
  for (const std::string& path : files_below(folder, ".toml")) {
    // The folders below hold catalogues with a form of their own.
    if (path.find('/', folder.size()) != std::string::npos) continue;
    for (const auto& [key, forms] : Node::load(path).entries()) {
      // Names must be unique across files; without this check the later text would replace the
      // earlier.
      if (loaded.texts_.find(TextId(key)) != nullptr) forms.fail("a second text named " + key);
      forms.allow_only({"en", "tr"});
      loaded.texts_[TextId(key)] = {.english = forms["en"].text(), .turkish = forms["tr"].text()};
    }
  }
  loaded.talk_ = TalkLines::load(folder + "talk");
  return loaded;
}

const std::string& Texts::get(TextId id, Language language) const {
  const Forms* forms = texts_.find(id);
  if (forms == nullptr) throw AssetError("texts", std::string("unknown text ").append(id.text()));
  return language == Language::english ? forms->english : forms->turkish;
}

}  // namespace grimbolt
