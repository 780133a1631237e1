#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace l10n {

// One language's texts by key, read from a UTF-8 file of lines "Key = Text". Blank lines
// and lines starting with '#' are skipped; the text runs from after the first '=' to the
// end of the line, trimmed, with "\n" for a line break and "\\" for a backslash. Keys are
// case-sensitive.
class TranslationTable {
 public:
  // Lines that could not be read; the rest of the file still counts.
  struct Problem {
    int line = 0;
    std::string reason;
  };

  // Reads a file; nullopt when it cannot be opened.
  static std::optional<TranslationTable> Load(const std::filesystem::path& file);
  static TranslationTable Parse(std::string_view content);

  std::optional<std::string_view> Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key).has_value(); }
  std::vector<std::string> Keys() const;
  std::size_t size() const { return entries_.size(); }
  const std::vector<Problem>& problems() const { return problems_; }

 private:
  std::map<std::string, std::string, std::less<>> entries_;
  std::vector<Problem> problems_;
};

}  // namespace l10n
