/*
 * Builds test clips in two steps: one function computes sine samples, the other puts a 44-byte WAV
 * header before whatever samples it is given. Tests call the second directly for special content,
 * such as no samples.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace testing_support {

// Writes small 16-bit mono WAV files for audio tests: a sine of a given length and level.
struct WavFixture {
  static constexpr int kRate = 22050;

  static void Sine(const std::filesystem::path& file, float seconds, float level = 0.5f, float hz = 440.0f) {
    // A fractional frame is dropped; 0.5 s gives exactly 11025 frames.
    const auto frames = static_cast<std::uint32_t>(seconds * kRate);
    std::vector<std::int16_t> samples(frames);
    for (std::uint32_t i = 0; i < frames; ++i) {
      const float t = static_cast<float>(i) / kRate;
      samples[i] =
          static_cast<std::int16_t>(level * 32767.0f * std::sin(2.0f * std::numbers::pi_v<float> * hz * t));
    }
    Write(file, samples);
  }

  static void Write(const std::filesystem::path& file, const std::vector<std::int16_t>& samples) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 11025 samples are 22050 data bytes, so 22086
    // is written.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    // Bytes per second: one channel of 2-byte samples, so 44100.
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
  }
};

}  // namespace testing_support
