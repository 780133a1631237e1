// Draws every sprite of the art library once into a PNG file, at build time, so the game
// loads pictures instead of drawing them at start-up. Usage: inkroll_art_bake OUT_DIR
// (files at OUT_DIR/<name>.png, "ball/classic" in OUT_DIR/ball/). Exits non-zero, naming
// the file, when one cannot be written.
//
// The files are written with zlib's fastest level and no row filters: undoing the filters
// was the larger part of decoding them, most of the game's start-up; stored uncompressed
// they would decode little faster at sixteen times the size.
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "ParallelJobs.h"
#include "scenes/art/ArtLibrary.h"

namespace {

bool Save(const engine::Image& image, const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::FILE* out = std::fopen(file.string().c_str(), "wb");
  if (out == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  bool ok = info != nullptr;
  if (ok && setjmp(png_jmpbuf(png)) != 0) ok = false;  // libpng reports errors by longjmp
  if (ok) {
    png_init_io(png, out);
    png_set_compression_level(png, 1);  // zlib's fastest
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) {
      png_write_row(png,
                    &image.rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) * 4]);
    }
    png_write_end(png, nullptr);
  }
  png_destroy_write_struct(&png, &info);
  return std::fclose(out) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: inkroll_art_bake OUT_DIR\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const inkroll::art::ArtLibrary library;  // draws in code: no baked folder
  const std::vector<std::string> names = library.Names();
  // The sprites are independent drawings: shared out over the machine's cores.
  const bool ok = tools::RunInParallel(names.size(), [&](std::size_t i) {
    const inkroll::art::SpriteRecipe* recipe = library.Recipe(names[i]);
    const auto sprite = inkroll::art::ArtLibrary::Draw(*recipe);
    const auto file = inkroll::art::ArtLibrary::BakedFile(out, names[i]);
    if (Save(*sprite->image, file)) return true;
    std::fprintf(stderr, "ART: cannot write %s\n", file.string().c_str());
    return false;
  });
  return ok ? 0 : 1;
}
