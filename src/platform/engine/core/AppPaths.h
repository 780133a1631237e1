#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Where the game finds its assets and keeps its save data.
//
// Assets: --assets DIR, else $INKROLL_ASSETS, else "assets" beside the executable (a build),
// else <prefix>/share/inkroll/assets for an executable in <prefix>/bin (an installed game).
// Save data: --save-dir DIR, else $INKROLL_SAVE_DIR, else $XDG_DATA_HOME/inkroll (when it
// is absolute), else $HOME/.local/share/inkroll; with neither, no folder (saveDir empty)
// and saveProblem says why.
struct AppPaths {
  std::filesystem::path assets;
  std::filesystem::path saveDir;
  std::string saveProblem = {};  // why there is no saveDir; empty when there is one

  static AppPaths Resolve(const std::filesystem::path& executable,
                          const std::optional<std::string>& assetsOption,
                          const std::optional<std::string>& saveDirOption);
  // Resolves an asset-relative path such as "Audio/Main.wav".
  std::filesystem::path Asset(const std::string& relative) const { return assets / relative; }
};

}  // namespace engine
