#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/EngineSystem.h"

namespace inkroll::scenes {

// One element of a panel as its layout file describes it (docs/panels.md gives the format):
// its path from the panel's root ("StorePanel/Win/Close"), its kind (group, image, label,
// button, or use: a copy of another panel) and its properties as written.
struct ElementDesc {
  std::string path;
  std::string kind;
  std::map<std::string, std::string, std::less<>> props;
  std::string file;  // where it was written, for messages
  int line = 0;

  const std::string* Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  // The element's own name: the last part of its path.
  std::string Name() const;
  // The path of its parent, empty for a panel's root.
  std::string ParentPath() const;
  // "file:line", to name the element in a message.
  std::string Where() const;
};

// A panel: its root element first, then every element below it in building order (which is
// the drawing order: parents before children, siblings in order).
struct PanelDesc {
  std::string name;
  std::vector<ElementDesc> elements;
};

// The panels of one or more layout files, by their root's name.
class PanelLayout {
 public:
  // Reads one file's text into the layout. Each line that cannot be read (an unknown kind or
  // property, a parent not written before it, a panel defined twice) is skipped and described
  // in `errors` as "file:line: what is wrong".
  void Parse(std::string_view text, const std::string& file, std::vector<std::string>& errors);
  const PanelDesc* Find(std::string_view panel) const;
  const std::map<std::string, PanelDesc, std::less<>>& panels() const { return panels_; }

  // The properties an element may have, and the kinds.
  static bool IsKnownProperty(std::string_view key);
  static bool IsKnownKind(std::string_view kind);

 private:
  std::map<std::string, PanelDesc, std::less<>> panels_;
};

// The game's panel layouts, read once from the assets' "UI" folder when installed. A missing
// folder or file logs one line; the panels it lacks are built empty (the game keeps running).
class PanelLayouts : public engine::EngineSystem {
 public:
  static constexpr std::string_view kFolder = "UI";
  static constexpr std::string_view kExtension = ".ui";

  explicit PanelLayouts(const std::filesystem::path& assets);
  const PanelLayout& layout() const { return layout_; }
  // Every problem met while reading, one line each.
  const std::vector<std::string>& errors() const { return errors_; }

  // Reads every layout file of `folder` into `layout`, in file-name order.
  static void ReadFolder(const std::filesystem::path& folder, PanelLayout& layout,
                         std::vector<std::string>& errors);

 private:
  PanelLayout layout_;
  std::vector<std::string> errors_;
};

// Installs the layouts from `assets` (once; a second call returns the first).
PanelLayouts& InstallPanelLayouts(engine::Engine& engine, const std::filesystem::path& assets);
PanelLayouts* PanelLayoutsOf(engine::Engine& engine);

}  // namespace inkroll::scenes
