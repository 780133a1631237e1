#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/render/Sprite.h"
#include "scenes/art/ContactSheet.h"

namespace testing_support {

// Where the tests' pictures go: $INKROLL_SCREENSHOT_DIR when set (docs/images when the docs'
// pictures are refreshed), else `fallback` (a test's temporary folder).
inline std::filesystem::path ScreenshotDir(const std::filesystem::path& fallback) {
  const char* target = std::getenv("INKROLL_SCREENSHOT_DIR");
  return target != nullptr ? std::filesystem::path(target) : fallback;
}

// Writes `frame` as the PNG `file` in the screenshot folder, which is made when missing;
// false when it cannot be written.
inline bool SaveScreenshot(const engine::Image& frame, const std::string& file,
                           const std::filesystem::path& fallback) {
  const std::filesystem::path dir = ScreenshotDir(fallback);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return inkroll::art::ContactSheet::SavePng(frame, (dir / file).string());
}

}  // namespace testing_support
