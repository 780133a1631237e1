#include "platform/engine/core/AppPaths.h"

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

// A variable set to an empty string counts as unset, so the search moves on to the next source.
std::optional<std::string> Env(const char* name) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return std::nullopt;
  return std::string(v);
}

}  // namespace

AppPaths AppPaths::Resolve(const std::filesystem::path& executable,
                           const std::optional<std::string>& assetsOption,
                           const std::optional<std::string>& saveDirOption) {
  AppPaths paths;
  if (assetsOption) {
    paths.assets = *assetsOption;
  } else if (auto env = Env("INKROLL_ASSETS")) {
    paths.assets = *env;
  } else {
    // A build keeps them beside the executable; an installed game in <prefix>/share.
    const auto beside = executable.parent_path() / "assets";
    const auto installed = executable.parent_path().parent_path() / "share" / "inkroll" / "assets";
    std::error_code ec;
    paths.assets = !std::filesystem::is_directory(beside, ec) && std::filesystem::is_directory(installed, ec)
                       ? installed
                       : beside;
  }

  if (saveDirOption) {
    paths.saveDir = *saveDirOption;
  } else if (auto env = Env("INKROLL_SAVE_DIR")) {
    paths.saveDir = *env;
  } else if (auto xdg = Env("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute()) {
    // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory rules say.
    paths.saveDir = std::filesystem::path(*xdg) / "inkroll";
  } else if (auto home = Env("HOME"); home && std::filesystem::path(*home).is_absolute()) {
    paths.saveDir = std::filesystem::path(*home) / ".local" / "share" / "inkroll";
  } else {
    // Never the folder the game happened to be started from: nothing is saved, and why.
    paths.saveProblem =
        "no folder to save in: HOME is not set (nor XDG_DATA_HOME to an absolute folder); progress will not "
        "be kept after the game closes (give one with --save-dir DIR)";
  }
  return paths;
}

}  // namespace engine
