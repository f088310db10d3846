#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace grimbolt {

struct IniKey {
  const char* section;
  const char* name;
};

/// The contents of an ini file. Keys and comments that nobody touches are written back as they were
/// read.
class IniDocument {
 public:
  explicit IniDocument(std::string_view text = {});
  IniDocument(IniDocument&& other) noexcept;
  IniDocument& operator=(IniDocument&& other) noexcept;
  ~IniDocument();

  /// Whether some line meant nothing, and so would be missing from `contents`.
  bool has_stray_lines() const { return has_stray_lines_; }

  std::optional<std::string> text(IniKey key) const;
  /// Nothing if the key is absent or holds anything but one finite number.
  std::optional<double> number(IniKey key) const;

  /// Control characters become spaces, so a value never spills into a line of its own.
  void set(IniKey key, std::string_view value);
  void set(IniKey key, int value);
  /// The section goes with every key in it.
  void remove_section(const char* section);

  std::string contents() const;

 private:
  struct Parser;  // Hidden because it is slow to compile.

  std::unique_ptr<Parser> parser_;
  std::string last_comments_;  ///< Those below every key and section.
  bool has_stray_lines_ = false;
};

}  // namespace grimbolt
