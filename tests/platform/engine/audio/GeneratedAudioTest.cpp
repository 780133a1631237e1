// Checks the sounds and music the build synthesises into the assets folder: every clip the
// game asks for exists, effects are short, tracks are long, nothing clips, and a track's end
// runs into its beginning without a click.
#include <SDL.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/audio/GameAssets.h"

namespace {

struct Pcm {
  int channels = 0;
  int rate = 0;
  std::vector<std::int16_t> samples;  // interleaved
  float seconds() const { return static_cast<float>(samples.size() / channels) / static_cast<float>(rate); }
};

std::filesystem::path AudioDir() {
  return testing_support::GameAssetsDir() / "Audio";
}

// A track: Ogg Vorbis, decoded to 16-bit samples as the mixer plays them.
bool ReadTrack(const std::string& name, Pcm& out) {
  OggVorbis_File file;
  if (ov_fopen((AudioDir() / (name + ".ogg")).c_str(), &file) != 0) return false;
  const vorbis_info* info = ov_info(&file, -1);
  out.channels = info->channels;
  out.rate = static_cast<int>(info->rate);
  std::vector<char> chunk(16384);
  int section = 0;
  long got = 0;
  while ((got = ov_read(&file, chunk.data(), static_cast<int>(chunk.size()), 0, 2, 1, &section)) > 0) {
    const auto* samples = reinterpret_cast<const std::int16_t*>(chunk.data());
    out.samples.insert(out.samples.end(), samples, samples + got / 2);
  }
  ov_clear(&file);
  return got == 0 && !out.samples.empty();
}

// An effect: 16-bit PCM WAV.
bool Read(const std::string& name, Pcm& out) {
  SDL_AudioSpec wavFormat{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV((AudioDir() / (name + ".wav")).c_str(), &wavFormat, &buffer, &length) == nullptr)
    return false;
  if (wavFormat.format != AUDIO_S16LSB) {
    SDL_FreeWAV(buffer);
    return false;
  }
  out.channels = wavFormat.channels;
  out.rate = wavFormat.freq;
  out.samples.assign(reinterpret_cast<std::int16_t*>(buffer),
                     reinterpret_cast<std::int16_t*>(buffer + length));
  SDL_FreeWAV(buffer);
  return true;
}

int Peak(const Pcm& pcm) {
  int peak = 0;
  for (std::int16_t s : pcm.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

constexpr int kCeiling = 32767 * 95 / 100;  // below -0.45 dBFS: no sample at full scale
constexpr int kAudible = 32767 / 4;

TEST(GeneratedAudio, EveryEffectIsShortLoudEnoughAndUnclippedAndNoTwoAreAlike) {
  const char* effects[] = {"Active", "UnActive", "Buy", "upgrade",     "Whoosh",       "Fail",
                           "Pass",   "Gift",     "Fly", "CollectCoin", "CollectMoney", "star"};
  std::set<std::vector<std::int16_t>> distinct;
  for (const char* name : effects) {
    Pcm pcm;
    ASSERT_TRUE(Read(name, pcm)) << name << " is missing or not 16-bit PCM in " << AudioDir();
    EXPECT_GE(pcm.seconds(), 0.1f) << name;
    EXPECT_LE(pcm.seconds(), 2.0f) << name;
    EXPECT_LT(Peak(pcm), kCeiling) << name;
    EXPECT_GT(Peak(pcm), kAudible) << name;
    distinct.insert(pcm.samples);
  }
  EXPECT_EQ(distinct.size(), std::size(effects));
}

TEST(GeneratedAudio, EveryTrackIsLongUnclippedStereoAndLoopsWithoutAClick) {
  for (const char* name : {"Main", "Map1", "Map2", "Map3", "Map4", "Map5"}) {
    Pcm pcm;
    ASSERT_TRUE(ReadTrack(name, pcm)) << name << " is missing or not Ogg Vorbis in " << AudioDir();
    EXPECT_EQ(pcm.channels, 2) << name;
    EXPECT_GE(pcm.seconds(), 20.0f) << name;
    EXPECT_LT(Peak(pcm), kCeiling) << name;
    EXPECT_GT(Peak(pcm), kAudible) << name;

    // The step from the last frame to the first must look like any other step of the
    // piece, not like a jump: no larger than the 99.9th percentile of all steps.
    for (std::size_t ch = 0; ch < 2; ++ch) {
      std::vector<std::size_t> histogram(65536, 0);  // how often each step size occurs
      const std::size_t frames = pcm.samples.size() / 2;
      for (std::size_t i = 1; i < frames; ++i) {
        ++histogram[static_cast<std::size_t>(
            std::abs(pcm.samples[2 * i + ch] - pcm.samples[2 * (i - 1) + ch]))];
      }
      std::size_t below = 0;
      std::size_t p999 = 0;
      while (below + histogram[p999] < (frames - 1) * 999 / 1000) below += histogram[p999++];
      const int seam = std::abs(pcm.samples[ch] - pcm.samples[2 * (frames - 1) + ch]);
      EXPECT_LE(seam, static_cast<int>(p999)) << name << " channel " << ch;
    }
  }
}

}  // namespace
