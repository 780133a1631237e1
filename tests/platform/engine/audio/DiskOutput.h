#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/engine/audio/AudioSystem.h"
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

  // Waits until the driver has written `seconds` more of the mix than it had now (16-bit
  // stereo at the mixer's rate), so a test waits for the output itself rather than for the
  // clock. Gives up, returning false, when the output stalls for far longer than that.
  bool WaitForMore(double seconds) const {
    const std::uintmax_t bytes = static_cast<std::uintmax_t>(seconds * engine::AudioSystem::kSampleRate) * 4;
    const std::uintmax_t target = Written() + bytes;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds * 10.0 + 2.0);
    while (Written() < target) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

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
  std::uintmax_t Written() const {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(dir_.path() / "mix.raw", ec);
    return ec ? 0 : size;
  }

  TempDir dir_;
  EnvScope driver_;
  EnvScope file_;
};

}  // namespace testing_support
