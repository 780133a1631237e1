/*
 * Turns a language file into a map of texts by key and a list of the lines it had to skip. Load
 * reads the whole file and passes it to Parse, which trims each line, splits it, unescapes the
 * text, and either stores the entry or records a problem. A bad line never ends the parse, so the
 * entries around it survive.
 */
#include "platform/l10n/TranslationTable.h"

#include <fstream>
#include <sstream>

namespace l10n {
namespace {

// Dropping '\r' as well makes files with Windows line endings read the same as others.
std::string_view Trim(std::string_view s) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Each escape consumes both of its characters in one pass from the left, so two backslashes
// followed by n give a backslash and an n, not a line break. A lone backslash at the end or an
// unknown escape rejects the whole text.
std::optional<std::string> Unescape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out.push_back(s[i]);
      continue;
    }
    if (i + 1 >= s.size()) return std::nullopt;
    const char next = s[++i];
    if (next == 'n') {
      out.push_back('\n');
    } else if (next == '\\') {
      out.push_back('\\');
    } else {
      return std::nullopt;
    }
  }
  return out;
}

}  // namespace

std::optional<TranslationTable> TranslationTable::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  return Parse(content.str());
}

TranslationTable TranslationTable::Parse(std::string_view content) {
  TranslationTable table;
  if (content.starts_with("\xEF\xBB\xBF")) content.remove_prefix(3);  // a byte order mark
  int number = 0;
  while (!content.empty()) {
    const std::size_t end = content.find('\n');
    std::string_view line = content.substr(0, end);
    // The last line may lack a newline. The npos case needs its own branch, because npos + 1 wraps
    // to 0 and the loop would read the same line forever.
    content = end == std::string_view::npos ? std::string_view{} : content.substr(end + 1);
    // Counted before blank lines and comments are skipped, so reported numbers match the file.
    ++number;
    line = Trim(line);
    if (line.empty() || line.front() == '#') continue;
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      table.problems_.push_back({number, "no '=' between key and text"});
      continue;
    }
    const std::string_view key = Trim(line.substr(0, eq));
    // Trimming before unescaping keeps an escaped line break at either edge of the text. Later '='
    // signs belong to the text: "Sum = a = b" gives "a = b".
    const auto text = Unescape(Trim(line.substr(eq + 1)));
    if (key.empty()) {
      table.problems_.push_back({number, "empty key"});
    } else if (text && text->empty()) {
      table.problems_.push_back({number, "key \"" + std::string(key) + "\" has no text"});
    } else if (!text) {
      table.problems_.push_back({number, "unknown escape (only \\n and \\\\ are known)"});
    } else if (!table.entries_.emplace(std::string(key), *text).second) {
      table.problems_.push_back(
          {number, "key \"" + std::string(key) + "\" given twice; the first one stays"});
    }
  }
  return table;
}

std::optional<std::string_view> TranslationTable::Find(std::string_view key) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  // The view points into the map's own string, so it must not outlive the table.
  return std::string_view(it->second);
}

std::vector<std::string> TranslationTable::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(entries_.size());
  for (const auto& [key, text] : entries_) keys.push_back(key);
  return keys;
}

}  // namespace l10n
