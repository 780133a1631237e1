// The compositing floor of a rendered frame: what plain pixman composites of the pixels the
// frame put on its target take on this machine. The software compositor tallies each
// frame's pixels by kind (engine::PixelTally: opaque pixels copied, pixels blended, scaled
// and turned ones and strokes counted as blended, pixels filled with one colour); each kind
// is priced at the best rate pixman reaches for it here, a whole 1080 x 1920 target
// composited 1:1 in one call. A frame's time over its floor says how far the game's own
// work (copies made, scaling, turning, the cover plan, the walk over the scene) lies above
// what its content needs at the least. Particles and the light map, drawn by SDL, are not
// counted, which makes the floor lower and the ratio higher, never the other way.
#pragma once

#include <pixman.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/render/PixelTally.h"

namespace bench {

using engine::PixelTally;

// Nanoseconds per pixel of each kind of work.
struct FloorRates {
  std::array<double, PixelTally::kKinds> nsPerPixel{};

  double Micros(const std::array<std::uint64_t, PixelTally::kKinds>& pixels) const {
    double ns = 0.0;
    for (int k = 0; k < PixelTally::kKinds; ++k) ns += static_cast<double>(pixels[k]) * nsPerPixel[k];
    return ns / 1000.0;
  }
};

inline double ThreadCpuNanos() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e9 + static_cast<double>(ts.tv_nsec);
}

// Each kind timed over a whole width x height target, the least processor time of
// `rounds` rounds (the machine's own rate, not its hitches).
inline FloorRates MeasureFloorRates(int width = 1080, int height = 1920, int rounds = 15) {
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  std::vector<std::uint32_t> target(count, 0xff336699u);
  std::vector<std::uint32_t> opaque(count, 0xff884422u);
  // Half-transparent premultiplied pixels: a real blend in every pixel, as in a mixed run.
  std::vector<std::uint32_t> mixed(count, 0x80402010u);
  const int stride = width * 4;
  pixman_image_t* to = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, target.data(), stride);
  pixman_image_t* opaqueImage =
      pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, opaque.data(), stride);
  pixman_image_t* mixedImage = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, mixed.data(), stride);
  const pixman_color_t solid{0x4444, 0x8888, 0xcccc, 0xffff};
  const pixman_color_t translucent{0x2222, 0x4444, 0x6666, 0x8080};
  const pixman_rectangle16_t all{0, 0, static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height)};
  auto best = [&](auto&& work) {
    double least = 1e300;
    for (int r = 0; r < rounds; ++r) {
      const double start = ThreadCpuNanos();
      work();
      least = std::min(least, ThreadCpuNanos() - start);
    }
    return least / static_cast<double>(count);
  };
  FloorRates rates;
  rates.nsPerPixel[PixelTally::kCopied] = best([&] {
    pixman_image_composite32(PIXMAN_OP_SRC, opaqueImage, nullptr, to, 0, 0, 0, 0, 0, 0, width, height);
  });
  rates.nsPerPixel[PixelTally::kBlended] = best([&] {
    pixman_image_composite32(PIXMAN_OP_OVER, mixedImage, nullptr, to, 0, 0, 0, 0, 0, 0, width, height);
  });
  rates.nsPerPixel[PixelTally::kFilled] =
      best([&] { pixman_image_fill_rectangles(PIXMAN_OP_SRC, to, &solid, 1, &all); });
  rates.nsPerPixel[PixelTally::kFillBlended] =
      best([&] { pixman_image_fill_rectangles(PIXMAN_OP_OVER, to, &translucent, 1, &all); });
  pixman_image_unref(mixedImage);
  pixman_image_unref(opaqueImage);
  pixman_image_unref(to);
  return rates;
}

}  // namespace bench
