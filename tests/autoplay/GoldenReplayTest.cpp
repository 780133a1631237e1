// The golden replays in tests/replays/ (a finished level, a death, a whole-loop session of
// three plays, a death after two revives): each plays exactly as it was recorded. A failure
// names the first frame where the game went another way; after a deliberate change of the
// game's behaviour, scripts/record-replays.sh records them again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "autoplay/AutoplayRun.h"
#include "autoplay/LevelLoop.h"
#include "autoplay/Replay.h"
#include "scenes/HeadlessGame.h"

namespace {

std::vector<std::filesystem::path> GoldenReplays() {
  const char* source = std::getenv("INKROLL_SOURCE_DIR");
  const std::filesystem::path dir = std::filesystem::path(source != nullptr ? source : ".") / "tests/replays";
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (entry.path().extension() == ".replay") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(GoldenReplay, EachPlaysAsRecorded) {
  const auto files = GoldenReplays();
  ASSERT_GE(files.size(), 4u) << "the golden replays are missing from tests/replays/";
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    std::string error;
    const auto replay = inkroll::autoplay::Replay::Read(file, error);
    ASSERT_TRUE(replay) << error;
    const char* hint = "scripts/record-replays.sh records them anew after a deliberate change";
    if (replay->levels > 0) {
      inkroll::autoplay::LevelLoopOptions options;
      options.assets = inkroll::scenes::HeadlessGame::AssetsFromEnvironment();
      options.replay = &*replay;
      const auto summary = inkroll::autoplay::PlayLevels(options, nullptr);
      EXPECT_EQ(summary.replayMismatch, "") << hint;
      EXPECT_EQ(summary.ToJson(), replay->result);
      continue;
    }
    inkroll::autoplay::AutoplayOptions options;
    options.assets = inkroll::scenes::HeadlessGame::AssetsFromEnvironment();
    options.replay = &*replay;
    const auto result = inkroll::autoplay::PlayLevel(options);
    EXPECT_EQ(result.replayMismatch, "") << hint;
    EXPECT_EQ(result.ToJsonWithoutWallTime(), replay->result);
  }
}

}  // namespace
