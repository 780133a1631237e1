// The whole level loop (`--headless --autoplay --levels N`) on a real device short of room: a
// 1 MiB tmpfs of the test's own (support/SmallDisk.h). What the session earned is in the save
// whether the device had 64 KiB free all along or was full to the last byte until after the
// session closed. scripts/full-disk.sh plays the same with the game's executable.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "autoplay/LevelLoop.h"
#include "platform/prefs/PendingChanges.h"
#include "platform/prefs/PreferenceStore.h"
#include "scenes/HeadlessGame.h"
#include "support/SmallDisk.h"

namespace {

namespace fs = std::filesystem;
using prefs::PreferenceStore;
using testing_support::SmallDisk;

constexpr std::uintmax_t kDisk = 1u << 20;

inkroll::autoplay::LevelLoopSummary Loop(const fs::path& save, int levels, std::uint32_t seed) {
  inkroll::autoplay::LevelLoopOptions options;
  options.assets = inkroll::scenes::HeadlessGame::AssetsFromEnvironment();
  options.saveDir = save;
  options.levels = levels;
  options.seed = seed;
  return inkroll::autoplay::PlayLevels(options, [](const inkroll::autoplay::LoopPlay&) {});
}

// The values the save file itself holds, without the changes pending beside it.
std::pair<int, int> CoinsAndLevelInFile(const fs::path& save) {
  std::error_code ec;
  fs::remove(prefs::PendingChanges::PathFor(save / PreferenceStore::kFileName), ec);
  auto file = PreferenceStore::ReadCopy(save);
  return {file->GetInt("TotalCoin"), file->GetInt("Level", 1)};
}

TEST(FullDiskLoop, SixtyFourKiBFreeKeepsEveryPlayInTheFile) {
  const int result = SmallDisk::Run(kDisk, [](SmallDisk& disk) {
    const fs::path save = disk.path() / "save";
    fs::create_directory(save);
    disk.LeaveFree(64u << 10);
    const auto summary = Loop(save, 8, 1);
    if (summary.plays != 8 || summary.level < 5) return 10;
    if (CoinsAndLevelInFile(save) != std::pair(summary.coins, summary.level)) return 11;
    return 0;
  });
  if (result == SmallDisk::kRefused) GTEST_SKIP() << "this system does not let the test mount a small disk";
  EXPECT_EQ(result, 0) << "10 the loop did not play, 11 the file lacks what the session earned";
}

TEST(FullDiskLoop, ASessionOnAFullDeviceIsKeptAtTheNextLaunchWithRoom) {
  const int result = SmallDisk::Run(kDisk, [](SmallDisk& disk) {
    const fs::path save = disk.path() / "save";
    fs::create_directory(save);
    const auto first = Loop(save, 1, 1);
    disk.LeaveFree(0);
    const auto full = Loop(save, 8, 2);
    if (full.plays != 8 || full.level <= first.level) return 20;
    disk.Free();  // only after the session closed
    auto next = PreferenceStore::Open(save);
    if (next->GetInt("TotalCoin") != full.coins || next->GetInt("Level", 1) != full.level) return 21;
    next.reset();
    if (CoinsAndLevelInFile(save) != std::pair(full.coins, full.level)) return 22;
    return 0;
  });
  if (result == SmallDisk::kRefused) GTEST_SKIP() << "this system does not let the test mount a small disk";
  EXPECT_EQ(result, 0) << "20 the loop did not play, 21 the next launch lacks what the session earned, 22 it "
                          "is not written into the file";
}

}  // namespace
