// Draws the game's SVG icon into square PNG files, one per size, as the window and the
// desktop's icon theme want them. Run by the build (cmake/assets/icons.cmake).
//   inkroll_icon_bake ICON.svg OUTPUT_DIR SIZE...   writes OUTPUT_DIR/inkroll-SIZE.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: inkroll_icon_bake ICON.svg OUTPUT_DIR SIZE...\n");
    return 2;
  }
  const std::filesystem::path dir = argv[2];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "icons: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size <= 0) {
      std::fprintf(stderr, "icons: %s is not a size\n", argv[i]);
      return 2;
    }
    // The SVG loader leaves the stream open: it is ours to close.
    SDL_RWops* source = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* icon = source != nullptr ? IMG_LoadSizedSVG_RW(source, size, size) : nullptr;
    if (source != nullptr) SDL_RWclose(source);
    if (icon == nullptr) {
      std::fprintf(stderr, "icons: cannot draw %s: %s\n", argv[1], IMG_GetError());
      return 1;
    }
    const auto file = dir / ("inkroll-" + std::to_string(size) + ".png");
    const bool saved = IMG_SavePNG(icon, file.c_str()) == 0;
    SDL_FreeSurface(icon);
    if (!saved) {
      std::fprintf(stderr, "icons: cannot write %s: %s\n", file.c_str(), IMG_GetError());
      return 1;
    }
  }
  return 0;
}
