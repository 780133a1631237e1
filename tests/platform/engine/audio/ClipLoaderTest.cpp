/*
 * Checks how clip names become file paths and how clips are loaded and measured with no audio
 * device open. The first test only resolves names against an asset folder. The second fills a
 * temporary folder with good, damaged and competing files, then loads them and matches each
 * failure with its reason.
 */
#include "platform/engine/audio/ClipLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/engine/audio/GameAssets.h"
#include "platform/engine/audio/WavFixture.h"
#include "support/TempDir.h"

namespace {

using engine::ClipLoader;
using testing_support::WavFixture;

TEST(ClipLoader, ResolvesOnlyPathsInsideTheAssets) {
  // The test creates no such folder: resolving a name does not show that a file is there.
  const ClipLoader loader("/game/assets");
  struct Case {
    const char* path;
    const char* expected;  // nullptr: refused
  };
  // A name without an extension gets .wav, and one that has it is not given a second. Refused are
  // paths that climb out, absolute paths, an empty name and a folder with no file name.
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
  WavFixture::Sine(dir.path() / "Audio" / "Blip.wav", 0.5f);
  {
    std::ofstream junk(dir.path() / "Audio" / "Broken.wav", std::ios::binary);
    junk << "RIFF this is not a wave file";
  }
  WavFixture::Write(dir.path() / "Audio" / "Empty.wav", {});
  // The build's own title track, whole and cut within its headers; a clip of both kinds of
  // file, of which the Ogg Vorbis one is taken.
  const auto track = testing_support::GameAssetsDir() / "Audio" / "Main.ogg";
  std::filesystem::copy_file(track, dir.path() / "Audio" / "Track.ogg");
  // Half a second against the track's 40 s, so the length measured below tells which of the two
  // files was taken.
  WavFixture::Sine(dir.path() / "Audio" / "Track.wav", 0.5f);
  {
    std::ifstream in(track, std::ios::binary);
    std::string head(200, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // The unnamed stream closes at the end of the statement, so the file is complete on disk
    // before it is loaded.
    std::ofstream(dir.path() / "Audio" / "Cut.ogg", std::ios::binary) << head;
    std::ofstream(dir.path() / "Audio" / "Fake.ogg", std::ios::binary) << "OggS but nothing Vorbis follows";
  }
  const ClipLoader loader(dir.path());
  std::string error;

  const auto music = loader.Load("Audio/Track", false, error);
  ASSERT_NE(music, nullptr) << error;
  // 16 bars of 4 beats are 64 beats, and 64 / 96 of a minute is 40 s.
  EXPECT_NEAR(music->length(), 40.0f, 1e-3f);  // the title track's 16 bars at 96 beats a minute

  const auto clip = loader.Load("Audio/Blip", false, error);
  ASSERT_NE(clip, nullptr) << error;
  EXPECT_EQ(clip->name(), "Blip");
  EXPECT_NEAR(clip->length(), 0.5f, 1e-3f);
  // The length is known although no chunk was made for the mixer.
  EXPECT_EQ(clip->chunk(), nullptr);

  struct Case {
    const char* path;
    const char* reason;
  };
  for (const Case& c : {Case{"Audio/Nope", "missing clip"}, Case{"Audio/Broken", "cannot read clip"},
                        Case{"Audio/Empty", "cannot read clip"}, Case{"Audio/Cut", "no samples"},
                        Case{"Audio/Fake", "not an Ogg"}, Case{"../Blip", "refusing"}}) {
    // Cleared so that the reason left by the case before cannot satisfy this one.
    error.clear();
    EXPECT_EQ(loader.Load(c.path, false, error), nullptr) << c.path;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.path << ": " << error;
  }
}

}  // namespace
