/*
 * Checks how clip paths become files and how those files load. The first test only compares path
 * strings, using a root folder it never creates. The second writes a good, a garbled and a
 * sample-less WAV into a scratch folder, then loads them by path and reads the error text.
 */
#include "platform/engine/audio/ClipLoader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/audio/WavFixture.h"
#include "support/TempDir.h"

namespace {

using engine::ClipLoader;
using testing_support::WavFixture;

TEST(ClipLoader, ResolvesOnlyPathsInsideTheAssets) {
  const ClipLoader loader("/game/assets");
  struct Case {
    const char* path;
    const char* expected;  // nullptr: refused
  };
  const Case cases[] = {
      {"Audio/Main", "/game/assets/Audio/Main.wav"},
      {"Audio/star.wav", "/game/assets/Audio/star.wav"},
      {"Audio/../../etc/passwd", nullptr},
      {"/etc/passwd", nullptr},
      {"", nullptr},
      {"Audio/", nullptr},
  };
  for (const Case& c : cases) {
    const auto resolved = loader.Resolve(c.path);
    if (c.expected == nullptr) {
      EXPECT_FALSE(resolved.has_value()) << c.path;
    } else {
      ASSERT_TRUE(resolved.has_value()) << c.path;
      EXPECT_EQ(resolved->string(), c.expected);
    }
  }
}

TEST(ClipLoader, MeasuresAClipWithoutADeviceAndExplainsEveryFailure) {
  testing_support::TempDir dir;
  // Goes first because it also creates the Audio folder, which the plain stream below needs in
  // order to open its file.
  WavFixture::Sine(dir.path() / "Audio" / "Blip.wav", 0.5f);
  {
    std::ofstream junk(dir.path() / "Audio" / "Broken.wav", std::ios::binary);
    junk << "RIFF this is not a wave file";
  }
  // No samples still yields a complete 44-byte header, so this failure comes from the empty data,
  // not from a malformed file.
  WavFixture::Write(dir.path() / "Audio" / "Empty.wav", {});
  const ClipLoader loader(dir.path());
  std::string error;

  const auto clip = loader.Load("Audio/Blip", false, error);
  ASSERT_NE(clip, nullptr) << error;
  EXPECT_EQ(clip->name(), "Blip");
  EXPECT_NEAR(clip->length(), 0.5f, 1e-3f);
  EXPECT_EQ(clip->chunk(), nullptr);

  struct Case {
    const char* path;
    const char* reason;
  };
  for (const Case& c : {Case{"Audio/Nope", "missing clip"}, Case{"Audio/Broken", "cannot read clip"},
                        Case{"Audio/Empty", "cannot read clip"}, Case{"../Blip", "refusing"}}) {
    // Cleared so that a reason left by the previous case cannot satisfy the search below.
    error.clear();
    EXPECT_EQ(loader.Load(c.path, false, error), nullptr) << c.path;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.path << ": " << error;
  }
}

}  // namespace
