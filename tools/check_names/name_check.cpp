/*
 * Finds asset names in C++ sources that no baked asset bears. The known names are gathered once,
 * grouped by literal suffix; then each header and source file is read line by line, and each
 * suffixed literal is looked up in the group of its suffix. The search is plain text, so literals
 * in comments count too.
 */
#include "check_names/name_check.h"

#include <fmt/core.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "runtime/core/document.h"
#include "runtime/core/text_file.h"

namespace grimbolt {
namespace {

using Names = std::set<std::string>;
/// By the suffix of their literals.
using KnownNames = std::map<std::string, Names>;

Names first_words(const std::string& path) {
  std::istringstream file(read_text_file(path));
  Names names;
  // A line without a space is taken whole, because `substr` accepts the `npos` that `find` then
  // returns.
  for (std::string line; std::getline(file, line);) names.insert(line.substr(0, line.find(' ')));
  return names;
}

Names keys(const std::string& path) {
  Names names;
  for (const auto& entry : Node::load(path).entries()) names.insert(entry.first);
  return names;
}

/// The folders within hold the talk lines, which no literal names.
Names text_names(const std::string& folder) {
  Names names;
  for (const std::string& path : files_below(folder, ".toml")) {
    // `files_below` may return files from deeper folders, so the parent is compared to keep those
    // directly inside.
    if (std::filesystem::path(path).parent_path() == folder) names.merge(keys(path));
  }
  return names;
}

/// The text of each literal on the line that has the suffix.
std::vector<std::string> literals(const std::string& line, const std::string& suffix) {
  const std::string ending = "\"_" + suffix;
  std::vector<std::string> found;
  // In play("hit"_sound) the ending is found at 9 and the opening quote at 5, so the name runs
  // from 6 to 8. The search starts at 1 to leave room for an opening quote.
  for (auto end = line.find(ending, 1); end != std::string::npos;
       end = line.find(ending, end + 1)) {
    const auto start = line.rfind('"', end - 1) + 1;
    // Without an opening quote `rfind` gives `npos`, and adding 1 wraps it to 0. An empty literal
    // has start equal to end. Both are passed over.
    if (start > 0 && start < end) found.push_back(line.substr(start, end - start));
  }
  return found;
}

void check_file(const std::string& path, const KnownNames& known,
                std::vector<std::string>& faults) {
  std::istringstream file(read_text_file(path));
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    for (const auto& [suffix, names] : known) {
      for (const std::string& name : literals(line, suffix)) {
        if (names.contains(name)) continue;
        faults.push_back(fmt::format("{}:{}: unknown {} {}", path, number, suffix, name));
      }
    }
  }
}

}  // namespace

std::vector<std::string> unknown_names(const std::string& source_folder,
                                       const std::string& asset_folder) {
  const KnownNames known{{"sprite", first_words(asset_folder + "/sprites.txt")},
                         {"sound", first_words(asset_folder + "/sounds.txt")},
                         {"font", keys(asset_folder + "/fonts.toml")},
                         {"text", text_names(asset_folder + "/texts")}};
  std::vector<std::string> faults;
  // Faults in headers are listed before those in .cpp files.
  for (const char* extension : {".h", ".cpp"}) {
    for (const std::string& path : files_below(source_folder, extension)) {
      check_file(path, known, faults);
    }
  }
  return faults;
}

}  // namespace grimbolt
