/*
 * Looks through a fixed table of asset folders and joins what each absent or empty one costs into
 * a single sentence, or returns an empty string when all of them hold something.
 */
#include "app/MissingAssets.h"

#include <array>
#include <system_error>

namespace app {
namespace {

struct AssetKind {
  const char* folder;
  const char* loss;
};

// The folders under the assets folder the build fills (cmake/assets/) and what the game
// lacks without each.
constexpr std::array<AssetKind, 4> kKinds{{{"Fonts", "the fonts (no text can be drawn)"},
                                           {"L10n", "the interface texts"},
                                           {"Audio", "the sounds and music"},
                                           {"Art", "the pictures (sprites are drawn in code)"}}};

bool HasFiles(const std::filesystem::path& folder) {
  std::error_code ec;
  // These overloads report errors in ec instead of throwing. A missing folder stops at the first
  // test; one that exists but cannot be listed passes the second, and !ec turns it into false.
  return std::filesystem::is_directory(folder, ec) && !std::filesystem::is_empty(folder, ec) && !ec;
}

}  // namespace

std::string MissingAssetsNotice(const std::filesystem::path& assets) {
  std::string missing;
  for (const auto& kind : kKinds) {
    if (HasFiles(assets / kind.folder)) continue;
    missing += (missing.empty() ? "" : ", ") + std::string(kind.loss);
  }
  if (missing.empty()) return missing;
  return "Inkroll is missing " + missing + " in " + assets.string() +
         ". Reinstall the game, or build it again with its assets (./scripts/play.sh).";
}

}  // namespace app
