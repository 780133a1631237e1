// Rewrites every PNG file under a folder as small as this tool can make it, pixel for pixel
// the same, for the web build's copy of the art, which a browser downloads (the desktop
// keeps the baker's files, tools/art/). Each file is written at zlib's best level in the
// smallest of a few ways: without alpha when every pixel is opaque, and with no row filter,
// the Sub filter or libpng's choice per row (no filter wins for most of the art and also
// decodes fastest). The result is decoded again and compared with the original's pixels; a
// file that cannot be read, written or matched is left as it was and fails the run.
//   inkroll_png_repack DIR
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "ParallelJobs.h"

namespace {

struct Pixels {
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  std::vector<png_byte> rgba;
};

bool Decode(png_image& image, Pixels& out) {
  image.format = PNG_FORMAT_RGBA;
  out.width = image.width;
  out.height = image.height;
  out.rgba.assign(PNG_IMAGE_SIZE(image), 0);
  const bool ok = png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

bool ReadFile(const std::filesystem::path& file, Pixels& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  return png_image_begin_read_from_file(&image, file.c_str()) != 0 && Decode(image, out);
}

bool ReadMemory(const std::vector<png_byte>& bytes, Pixels& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  return png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) != 0 && Decode(image, out);
}

void Append(png_structp png, png_bytep data, png_size_t size) {
  auto* out = static_cast<std::vector<png_byte>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + size);
}

void NoFlush(png_structp) {}

// The file's bytes written with `filters`, with or without the alpha channel; empty when
// libpng failed.
std::vector<png_byte> Encode(const Pixels& pixels, bool withAlpha, int filters) {
  std::vector<png_byte> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return {};
  }
  const int channels = withAlpha ? 4 : 3;
  std::vector<png_byte> row(static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(channels));
  if (setjmp(png_jmpbuf(png)) != 0) {  // libpng reports errors by longjmp
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, Append, NoFlush);
  png_set_compression_level(png, 9);
  png_set_compression_mem_level(png, 9);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
  png_set_IHDR(png, info, pixels.width, pixels.height, 8,
               withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  const std::size_t stride = static_cast<std::size_t>(pixels.width) * 4;
  for (png_uint_32 y = 0; y < pixels.height; ++y) {
    const png_byte* source = &pixels.rgba[y * stride];
    for (png_uint_32 x = 0; x < pixels.width; ++x) {
      std::copy_n(source + x * 4, channels, &row[x * static_cast<std::size_t>(channels)]);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

bool Opaque(const Pixels& pixels) {
  for (std::size_t i = 3; i < pixels.rgba.size(); i += 4) {
    if (pixels.rgba[i] != 0xff) return false;
  }
  return true;
}

bool Repack(const std::filesystem::path& file) {
  Pixels before;
  if (!ReadFile(file, before)) {
    std::fprintf(stderr, "png-repack: cannot read %s\n", file.c_str());
    return false;
  }
  const bool alpha = !Opaque(before);
  std::vector<png_byte> best;
  for (const int filters : {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_ALL_FILTERS}) {
    std::vector<png_byte> bytes = Encode(before, alpha, filters);
    if (!bytes.empty() && (best.empty() || bytes.size() < best.size())) best = std::move(bytes);
  }
  Pixels after;
  if (best.empty() || !ReadMemory(best, after)) {
    std::fprintf(stderr, "png-repack: cannot encode %s\n", file.c_str());
    return false;
  }
  if (after.width != before.width || after.height != before.height || after.rgba != before.rgba) {
    std::fprintf(stderr, "png-repack: %s came out with other pixels\n", file.c_str());
    return false;
  }
  std::error_code ec;
  if (best.size() >= std::filesystem::file_size(file, ec) && !ec) return true;  // already as small
  // Through a file beside it, so a failed write leaves the original.
  std::filesystem::path packed = file;
  packed += ".repack";
  std::ofstream out(packed, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(best.data()), static_cast<std::streamsize>(best.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "png-repack: cannot write %s\n", packed.c_str());
    std::filesystem::remove(packed, ec);
    return false;
  }
  std::filesystem::rename(packed, file, ec);
  if (ec) std::fprintf(stderr, "png-repack: cannot replace %s: %s\n", file.c_str(), ec.message().c_str());
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: inkroll_png_repack DIR\n");
    return 2;
  }
  std::vector<std::pair<std::uintmax_t, std::filesystem::path>> files;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(argv[1], ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file() && it->path().extension() == ".png")
      files.emplace_back(it->file_size(), it->path());
  }
  if (ec) {
    std::fprintf(stderr, "png-repack: cannot list %s: %s\n", argv[1], ec.message().c_str());
    return 1;
  }
  // The files are independent: shared out over the machine's cores, the largest first.
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  const bool ok = tools::RunInParallel(files.size(), [&](std::size_t i) { return Repack(files[i].second); });
  return ok ? 0 : 1;
}
