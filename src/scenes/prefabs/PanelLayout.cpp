/*
 * Turns the text of layout files into panel descriptions that can be looked up by name. The
 * PanelLayouts constructor has ReadFolder collect and sort the files, and each file's text goes
 * through Parse into the same PanelLayout. Parse cuts every line into words, checks them against
 * the known kinds and properties, and appends the element to the panel whose root line came last.
 * Problems go into a shared error list and reading carries on with the next line or file, so one
 * bad line costs only itself and the elements below it.
 */
#include "scenes/prefabs/PanelLayout.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/engine/core/Log.h"

namespace inkroll::scenes {
namespace {

constexpr std::array<std::string_view, 5> kKinds{"group", "image", "label", "button", "use"};
// The array's size must match the list: a larger one would leave empty names at its end, and a
// word such as "=5", whose key is empty, would then pass as known.
constexpr std::array<std::string_view, 31> kProperties{
    // where: anchors, pivot, offset from the anchors, size beyond their spread, or a place
    // the art defines
    "anchor", "pivot", "at", "size", "fill", "place",
    // images and buttons
    "art", "color", "radius", "slice", "stretch", "hit",
    // labels
    "text", "key", "font", "outline", "outlinecolor", "align", "shadow", "wrap", "fit", "fitheight",
    // every kind: starts hidden; keeps a centred box of that size inside the parent; laid out
    // as written in a right-to-left interface too (placed from the world)
    "hidden", "fitsize", "nomirror",
    // use: the panel copied, and copies in rows
    "from", "count", "columns", "rows", "step", "first"};

// Splits a line into words; a value in double quotes keeps its spaces and reads "\n" as a
// line break ("\\" and "\"" as themselves), and "#" outside quotes starts a comment. False
// when a quote is left open.
bool Words(std::string_view line, std::vector<std::string>& words) {
  std::string word;
  bool quoted = false;
  bool escaped = false;
  // Tells an empty quoted word ("") from no word at all, so that runs of blanks add nothing to the
  // list.
  bool any = false;
  for (const char c : line) {
    // Reached only inside quotes. Any character but "n" stands for itself, so "\t" reads as the
    // letter t.
    if (escaped) {
      word += c == 'n' ? '\n' : c;
      escaped = false;
      continue;
    }
    if (quoted) {
      if (c == '"') {
        quoted = false;
      } else if (c == '\\') {
        escaped = true;
      } else {
        word += c;
      }
      continue;
    }
    // This holds in the middle of a word too: color=#fff without quotes ends the line there and
    // leaves "color" with an empty value.
    if (c == '#') break;
    // A quote may open inside a word, so text="Play now" stays one word, text=Play now, and Parse
    // can split it at the "=".
    if (c == '"') {
      quoted = true;
      any = true;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      if (any) words.push_back(std::move(word));
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  if (any) words.push_back(std::move(word));
  return !quoted;
}

}  // namespace

// Null means the property was not written; a flag such as "hidden" gives a pointer to an empty
// string. The pointer is into this element's own map.
const std::string* ElementDesc::Find(std::string_view key) const {
  const auto it = props.find(key);
  return it == props.end() ? nullptr : &it->second;
}

std::string ElementDesc::Name() const {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ElementDesc::ParentPath() const {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string ElementDesc::Where() const {
  return file + ":" + std::to_string(line);
}

bool PanelLayout::IsKnownProperty(std::string_view key) {
  return std::find(kProperties.begin(), kProperties.end(), key) != kProperties.end();
}

bool PanelLayout::IsKnownKind(std::string_view kind) {
  return std::find(kKinds.begin(), kKinds.end(), kind) != kKinds.end();
}

void PanelLayout::Parse(std::string_view text, const std::string& file, std::vector<std::string>& errors) {
  PanelDesc* current = nullptr;
  std::vector<std::string> paths;  // of the current panel, to check that parents come first
  int number = 0;
  std::size_t start = 0;
  // With "a\nb" the start goes 0, 2, 4 and the loop ends past the size of 3. The last line needs
  // no line break; a text that ends in one yields an extra empty line, which is skipped.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    const std::string where = file + ":" + std::to_string(number) + ": ";
    std::vector<std::string> words;
    if (!Words(line, words)) {
      errors.push_back(where + "a quote is not closed");
      continue;
    }
    if (words.empty()) continue;
    if (words.size() < 2 || !IsKnownKind(words[1])) {
      errors.push_back(where + "\"" + words[0] + "\" needs a kind (group, image, label, button or use)");
      continue;
    }
    ElementDesc desc;
    desc.path = words[0];
    desc.kind = words[1];
    desc.file = file;
    desc.line = number;
    bool good = true;
    for (std::size_t i = 2; i < words.size(); ++i) {
      // Only the first "=" splits, so a value may hold more of them. When a property is repeated
      // on a line, the last one wins.
      const std::size_t eq = words[i].find('=');
      std::string key = words[i].substr(0, eq);
      std::string value = eq == std::string::npos ? std::string() : words[i].substr(eq + 1);  // a flag
      if (!IsKnownProperty(key)) {
        errors.push_back(where + "unknown property \"" + key + "\"");
        good = false;
        break;
      }
      desc.props[std::move(key)] = std::move(value);
    }
    // The element's path is not recorded either, so the lines below it are reported as lacking
    // their parent.
    if (!good) continue;
    const std::string parent = desc.ParentPath();
    if (parent.empty()) {
      if (panels_.count(desc.path) != 0) {
        errors.push_back(where + "the panel \"" + desc.path + "\" is defined twice");
        // Without a current panel, the elements under the second root are refused instead of being
        // mixed into the first definition.
        current = nullptr;
        continue;
      }
      // Map entries stay where they are when others are added, so `current` remains valid while
      // the panel's elements are read.
      PanelDesc& panel = panels_[desc.path];
      panel.name = desc.path;
      current = &panel;
      paths.assign(1, desc.path);
    } else if (current == nullptr || std::find(paths.begin(), paths.end(), parent) == paths.end()) {
      errors.push_back(where + "the parent of \"" + desc.path + "\" is not written above it");
      continue;
    } else {
      paths.push_back(desc.path);
    }
    current->elements.push_back(std::move(desc));
  }
}

const PanelDesc* PanelLayout::Find(std::string_view panel) const {
  const auto it = panels_.find(panel);
  return it == panels_.end() ? nullptr : &it->second;
}

void PanelLayouts::ReadFolder(const std::filesystem::path& folder, PanelLayout& layout,
                              std::vector<std::string>& errors) {
  // With an error code, a folder that cannot be opened gives an empty listing instead of an
  // exception, and is reported below.
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() == kExtension) files.push_back(entry.path());
  }
  if (ec || files.empty()) {
    errors.push_back(folder.string() + ": no panel layouts (" + std::string(kExtension) + " files)");
    return;
  }
  // A directory is listed in no fixed order. Sorting makes it predictable which file keeps a panel
  // that two of them define: the first by name.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // The file stream is tested, not `text`: inserting an empty file sets the failure flag on
    // `text` alone, so an empty file counts as read.
    if (!in) {
      errors.push_back(file.string() + ": cannot be read");
      continue;
    }
    layout.Parse(text.str(), file.filename().string(), errors);
  }
}

PanelLayouts::PanelLayouts(const std::filesystem::path& assets)
    : engine::EngineSystem(engine::SystemPlace::kPanelLayouts) {
  ReadFolder(assets / kFolder, layout_, errors_);
  for (const std::string& error : errors_) engine::Log::Error("UI", error + "; those panels are built empty");
}

// When the layouts are already installed, `assets` is ignored and nothing is read again.
PanelLayouts& InstallPanelLayouts(engine::Engine& engine, const std::filesystem::path& assets) {
  if (PanelLayouts* installed = engine.GetSystem<PanelLayouts>()) return *installed;
  return engine.AddSystem(std::make_unique<PanelLayouts>(assets));
}

PanelLayouts* PanelLayoutsOf(engine::Engine& engine) {
  return engine.GetSystem<PanelLayouts>();
}

}  // namespace inkroll::scenes
