#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/engine/audio/EnvScope.h"
#include "support/TempDir.h"

namespace testing_support {

// While alive, SDL's audio goes to a raw file through the disk driver (16-bit samples as
// the mixer opens the device). Peak reads back the loudest sample that reached the output;
// call it once the audio system that played has closed, so the file is complete.
class DiskOutput {
 public:
  DiskOutput()
      : driver_("SDL_AUDIODRIVER", "disk"), file_("SDL_DISKAUDIOFILE", (dir_.path() / "mix.raw").string()) {}

  int Peak() const {
    const auto path = dir_.path() / "mix.raw";
    std::error_code ec;
    std::vector<std::int16_t> mix(std::filesystem::file_size(path, ec) / 2);
    if (ec) return -1;
    std::ifstream raw(path, std::ios::binary);
    raw.read(reinterpret_cast<char*>(mix.data()), static_cast<std::streamsize>(mix.size() * 2));
    int peak = 0;
    for (std::int16_t s : mix) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
  }

 private:
  TempDir dir_;
  EnvScope driver_;
  EnvScope file_;
};

}  // namespace testing_support
