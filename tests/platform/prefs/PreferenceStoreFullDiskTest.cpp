// The store on a real device short of room: a small tmpfs of its own (support/SmallDisk.h),
// filled the way another program fills a phone. Each test runs in a forked child that mounts
// the disk; a session that must end without closing the store runs in a child of that one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "ChildProcess.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/LogCapture.h"
#include "support/SmallDisk.h"

namespace prefs {
namespace {

namespace fs = std::filesystem;
using testing_support::LogCapture;
using testing_support::SmallDisk;

constexpr std::uintmax_t kDisk = 1u << 20;
constexpr std::uintmax_t kNearlyFull = 64u << 10;

// One play's changes, saved together as the game saves a reward and the level it advances.
void Play(PreferenceStore& store, int play) {
  PreferenceStore::Transaction together(&store);
  store.SetInt("TotalCoin", play * 200);
  store.SetInt("Level", play + 1);
  store.SetFloat("GiftProgress", static_cast<float>(play % 4) * 0.25f);
}

// What the file itself holds under `key`, read with SQLite directly (not through the store,
// which would also apply the changes pending beside it).
std::optional<long long> IntInFile(const fs::path& file, const char* key) {
  sqlite3* db = nullptr;
  std::optional<long long> value;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1;", -1, &statement, nullptr) ==
        SQLITE_OK) {
      sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
      if (sqlite3_step(statement) == SQLITE_ROW) value = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return value;
}

#define SKIP_WITHOUT_SMALL_DISK(result)                              \
  if ((result) == SmallDisk::kRefused)                               \
  GTEST_SKIP() << "this system does not let the test mount a small " \
                  "disk"

// Opened with 64 KiB free, the store's own journal must not take the room its data needs:
// every play reaches the file and nothing of the write-ahead journal is left taking room.
TEST(FullDisk, ANearlyFullDeviceKeepsEveryPlayInTheFile) {
  const int result = SmallDisk::Run(kDisk, [](SmallDisk& disk) {
    const fs::path save = disk.path() / "save";
    fs::create_directory(save);
    disk.LeaveFree(kNearlyFull);
    {
      LogCapture log;
      auto store = PreferenceStore::Open(save);
      for (int play = 1; play <= 30; ++play) {
        Play(*store, play);
        if (store->keeping() != PreferenceStore::Keeping::Saved) return 10;
      }
      if (log.Count(engine::LogLevel::Error) != 0) return 11;
    }
    const fs::path file = save / PreferenceStore::kFileName;
    if (IntInFile(file, "TotalCoin") != 6000 || IntInFile(file, "Level") != 31) return 12;
    if (fs::exists(file.string() + "-wal") || fs::exists(file.string() + "-shm")) return 13;
    if (disk.available() < kNearlyFull / 2) return 14;
    return 0;
  });
  SKIP_WITHOUT_SMALL_DISK(result);
  EXPECT_EQ(result, 0) << "10 a write failed, 11 logged a failure, 12 the file lacks the plays, 13 a "
                          "write-ahead journal is left, 14 the journal kept the room";
}

// The rollback journal a device short of room gets is as crash-safe as the write-ahead one:
// a writer killed at random moments, most of them in the middle of a change, leaves a save
// that opens with every play it finished and each play whole.
TEST(FullDisk, TheRollbackJournalSurvivesKillsInTheMiddleOfAChange) {
  const int result = SmallDisk::Run(kDisk, [](SmallDisk& disk) {
    const fs::path save = disk.path() / "save";
    fs::create_directory(save);
    disk.LeaveFree(256u << 10);
    // The plays the writer finished, told through memory it shares with this process.
    auto* finished = static_cast<volatile int*>(
        mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    if (finished == MAP_FAILED) return 50;
    std::mt19937 random(26);
    std::uniform_int_distribution<int> delayUs(0, 20'000);
    int play = 0;
    for (int kill = 0; kill < 60; ++kill) {
      *finished = play;
      prefs_test::ChildProcess writer([&](prefs_test::ChildProcess& self) {
        auto store = PreferenceStore::Open(save);
        self.SignalReady();
        for (int next = play + 1;; ++next) {
          {
            // With a text spread over several pages, so that a change is more than one write.
            PreferenceStore::Transaction together(store.get());
            Play(*store, next);
            store->SetString("Spread", std::string(6000, static_cast<char>('a' + next % 26)));
          }
          *finished = next;
        }
        return 0;
      });
      if (!writer.WaitReady()) return 51;
      usleep(static_cast<useconds_t>(delayUs(random)));
      writer.Kill();
      auto store = PreferenceStore::Open(save);
      const int level = store->GetInt("Level", 1);
      // The play being written when the kill came may be there or not, never half of it.
      if (!store->persistent() || level - 1 < *finished || level - 1 > *finished + 1) return 52;
      if (store->GetInt("TotalCoin") != (level - 1) * 200) return 53;
      if (level > 1 &&
          store->GetString("Spread") != std::string(6000, static_cast<char>('a' + (level - 1) % 26)))
        return 53;
      play = level - 1;
    }
    const fs::path file = save / PreferenceStore::kFileName;
    if (fs::exists(file.string() + "-wal")) return 54;
    return play > 20 ? 0 : 55;
  });
  SKIP_WITHOUT_SMALL_DISK(result);
  EXPECT_EQ(result, 0)
      << "50 no shared memory, 51 the writer did not start, 52 a finished play lost or the save "
         "does not open, 53 half a play, 54 not the rollback journal, 55 too few plays written";
}

// The device fills while the game runs (another program takes every byte): the player is told,
// and however the room comes back, nothing earned meanwhile is lost.
enum class RoomBack { WhileItRuns, AfterItCloses, AfterItIsKilled };

class FullDiskWhileRunning : public ::testing::TestWithParam<RoomBack> {};

TEST_P(FullDiskWhileRunning, NothingEarnedIsLost) {
  const RoomBack when = GetParam();
  const int result = SmallDisk::Run(kDisk, [when](SmallDisk& disk) {
    const fs::path save = disk.path() / "save";
    fs::create_directory(save);
    const int session = prefs_test::RunInChild([&] {
      auto store = PreferenceStore::Open(save);
      for (int play = 1; play <= 5; ++play) Play(*store, play);
      disk.LeaveFree(0);
      for (int play = 6; play <= 30; ++play) Play(*store, play);
      if (store->keeping() != PreferenceStore::Keeping::NoRoom) return 20;
      if (store->GetInt("TotalCoin") != 6000) return 21;
      if (when == RoomBack::WhileItRuns) {
        disk.Free();
        Play(*store, 31);
        if (store->keeping() != PreferenceStore::Keeping::Saved) return 22;
        _exit(0);  // ended without closing the store: what it holds must be in the file already
      }
      if (when == RoomBack::AfterItIsKilled) raise(SIGKILL);
      return 0;  // closes the store
    });
    if (session != (when == RoomBack::AfterItIsKilled ? -SIGKILL : 0)) return session > 0 ? session : 23;
    disk.Free();
    auto store = PreferenceStore::Open(save);
    const int plays = when == RoomBack::WhileItRuns ? 31 : 30;
    if (store->GetInt("TotalCoin") != plays * 200 || store->GetInt("Level") != plays + 1) return 24;
    const fs::path file = save / PreferenceStore::kFileName;
    if (IntInFile(file, "TotalCoin") != plays * 200) return 25;
    return 0;
  });
  SKIP_WITHOUT_SMALL_DISK(result);
  EXPECT_EQ(result, 0) << "20 player not told, 21 memory values, 22 still told after the room came back, "
                          "23 session ended wrongly, 24 the next launch lacks plays, 25 not written into the "
                          "file";
}

INSTANTIATE_TEST_SUITE_P(Prefs, FullDiskWhileRunning,
                         ::testing::Values(RoomBack::WhileItRuns, RoomBack::AfterItCloses,
                                           RoomBack::AfterItIsKilled),
                         [](const auto& testCase) {
                           switch (testCase.param) {
                             case RoomBack::WhileItRuns:
                               return "WhileItRuns";
                             case RoomBack::AfterItCloses:
                               return "AfterItCloses";
                             case RoomBack::AfterItIsKilled:
                               break;
                           }
                           return "AfterItIsKilled";
                         });

// Changes kept beside the file while the device was full, and written into it once there was
// room, are never applied again over what was saved after them.
TEST(FullDisk, ChangesKeptWhileFullNeverGoBackOverLaterOnes) {
  const int result = SmallDisk::Run(kDisk, [](SmallDisk& disk) {
    const fs::path save = disk.path() / "save";
    fs::create_directory(save);
    for (int spell = 1; spell <= 2; ++spell) {
      const int session = prefs_test::RunInChild([&] {
        auto store = PreferenceStore::Open(save);
        disk.LeaveFree(0);
        store->SetInt("TotalCoin", spell * 100);  // kept beside the file
        disk.Free();
        store->SetInt("Level", spell * 10);  // writes both into the file
        store->SetInt("TotalCoin", spell * 100 + 20);
        raise(SIGKILL);
        return 0;
      });
      if (session != -SIGKILL) return 30;
      auto store = PreferenceStore::Open(save);
      if (store->GetInt("TotalCoin") != spell * 100 + 20 || store->GetInt("Level") != spell * 10) return 31;
    }
    return 0;
  });
  SKIP_WITHOUT_SMALL_DISK(result);
  EXPECT_EQ(result, 0) << "30 session ended wrongly, 31 an older value came back";
}

// Room that comes back while nothing changes (the player on the title) is used within the
// retry interval, without waiting for the next change.
TEST(FullDisk, RoomThatComesBackIsUsedWithoutAChange) {
  const int result = SmallDisk::Run(kDisk, [](SmallDisk& disk) {
    const fs::path save = disk.path() / "save";
    fs::create_directory(save);
    auto store = PreferenceStore::Open(save);
    disk.LeaveFree(0);
    store->SetInt("TotalCoin", 700);
    if (store->persistent()) return 40;
    disk.Free();
    std::this_thread::sleep_for(PreferenceStore::kRetryInterval + std::chrono::milliseconds(100));
    store->RetryWhenDue();
    if (!store->persistent() || store->keeping() != PreferenceStore::Keeping::Saved) return 41;
    if (IntInFile(save / PreferenceStore::kFileName, "TotalCoin") != 700) return 42;
    return 0;
  });
  SKIP_WITHOUT_SMALL_DISK(result);
  EXPECT_EQ(result, 0) << "40 the write did not fail, 41 not retried, 42 not in the file";
}

}  // namespace
}  // namespace prefs
