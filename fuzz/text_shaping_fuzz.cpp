// Text shaping of arbitrary bytes as UTF-8 with the game's fonts: the first two bytes pick
// the pixel size and the wrapping width, the rest is the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/engine/core/Log.h"
#include "platform/engine/ui/FontLibrary.h"
#include "platform/engine/ui/TextShaper.h"

namespace {

std::filesystem::path FontsDir() {
  if (const char* assets = std::getenv("INKROLL_ASSETS"); assets != nullptr && *assets != '\0')
    return std::filesystem::path(assets) / "Fonts";
  return std::filesystem::path(INKROLL_FUZZ_ASSETS_DIR) / "Fonts";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto fonts = [] {
    engine::Log::SetSink([](engine::LogLevel, std::string_view, std::string_view) {});
    return std::make_unique<engine::FontLibrary>(FontsDir());
  }();
  if (size < 2) return 0;
  const int pixelSize = 1 + data[0] % 96;
  const int maxWidth = data[1] * 4;
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
  engine::TextShaper shaper(*fonts);
  const auto layout = shaper.Shape(text, pixelSize, maxWidth);
  (void)layout;
  return 0;
}
