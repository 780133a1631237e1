#pragma once

#include <cstdlib>
#include <filesystem>

namespace testing_support {

// The folder the build writes the game's assets to: $INKROLL_ASSETS when the test runner
// sets it, else the build's own assets folder (compiled in by cmake/assets/audio.cmake).
inline std::filesystem::path GameAssetsDir() {
  if (const char* assets = std::getenv("INKROLL_ASSETS"); assets != nullptr && *assets != '\0') return assets;
#ifdef INKROLL_BUILD_ASSETS_DIR
  return INKROLL_BUILD_ASSETS_DIR;
#else
  return "assets";
#endif
}

}  // namespace testing_support
