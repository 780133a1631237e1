// Draws the game's icon (an SVG) into PNG files of the given square sizes, at build time:
// the web app's icons. Usage: inkroll_icon_render ICON.svg OUT_DIR SIZE... (files at
// OUT_DIR/icon-<size>.png). Exits non-zero, naming the file, when one cannot be read or
// written.
#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: inkroll_icon_render ICON.svg OUT_DIR SIZE...\n");
    return 2;
  }
  const std::filesystem::path out = argv[2];
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  for (int i = 3; i < argc; ++i) {
    const std::string text = argv[i];
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (error != std::errc() || end != text.data() + text.size() || size < 16 || size > 4096) {
      std::fprintf(stderr, "inkroll_icon_render: %s is not a size from 16 to 4096\n", argv[i]);
      return 2;
    }
    SDL_RWops* file = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* icon = file != nullptr ? IMG_LoadSizedSVG_RW(file, size, size) : nullptr;
    if (file != nullptr) SDL_RWclose(file);
    if (icon == nullptr) {
      std::fprintf(stderr, "inkroll_icon_render: cannot draw %s: %s\n", argv[1], IMG_GetError());
      return 1;
    }
    const std::string name = (out / ("icon-" + text + ".png")).string();
    const bool saved = IMG_SavePNG(icon, name.c_str()) == 0;
    SDL_FreeSurface(icon);
    if (!saved) {
      std::fprintf(stderr, "inkroll_icon_render: cannot write %s: %s\n", name.c_str(), IMG_GetError());
      return 1;
    }
  }
  return 0;
}
