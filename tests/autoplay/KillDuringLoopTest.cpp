// The whole level loop, which keeps writing the save (rewards, levels, purchases, the gift
// bar), killed with SIGKILL at random moments: every kill leaves a save that opens, with the
// level never going back and no owned ball lost. The kills that landed inside a transaction
// (a change made of several writes) are counted and reported; every other child also kills
// itself between the writes of one such change.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>

#include "autoplay/LevelLoop.h"
#include "foundation/Prefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "scenes/HeadlessGame.h"
#include "support/TempDir.h"

namespace {

using prefs::PreferenceStore;

// What the child tells the parent through memory they share: whether a transaction is open
// as it dies, and how many changes it has made.
struct Shared {
  volatile int inTransaction;
  volatile int changes;
};

int OwnedBalls(const PreferenceStore& store) {
  const std::string array = store.GetString("BallArray");
  int owned = 0;
  for (char c : array) owned += (c == '1' || c == '2') ? 1 : 0;
  return owned;
}

TEST(KillDuringTheLoop, EveryKillLeavesASaveThatOpensAndNothingGoesBack) {
  constexpr int kKills = 12;
  testing_support::TempDir dir;
  void* memory = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(memory, MAP_FAILED);
  auto* shared = static_cast<Shared*>(memory);
  std::mt19937 random(26);
  std::uniform_int_distribution<int> delayMs(0, 1500);
  int inside = 0;
  int level = 1;
  int balls = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    shared->inTransaction = 0;
    shared->changes = 0;
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      inkroll::autoplay::LevelLoopOptions options;
      options.assets = inkroll::scenes::HeadlessGame::AssetsFromEnvironment();
      options.saveDir = dir.path();
      options.levels = 1000;
      options.seed = static_cast<std::uint32_t>(kill + 1);
      options.shop = true;
      bool watching = false;
      // Every other child also kills itself between the writes of one change, at its
      // `between`-th change made of several writes: the moment a random kill rarely meets.
      const int between = kill % 2 == 1 ? 1 + kill / 2 % 3 : 0;
      options.afterFrame = [shared, &watching, between](engine::Engine& engine) {
        if (watching) return true;
        watching = true;
        PreferenceStore::Observer observer;
        observer.transaction = [shared](bool open) { shared->inTransaction = open ? 1 : 0; };
        observer.changed = [shared, between, seen = 0](std::string_view) mutable {
          shared->changes = shared->changes + 1;
          if (between > 0 && shared->inTransaction == 1 && ++seen == between) raise(SIGKILL);
        };
        inkroll::Prefs(engine)->SetObserver(observer);
        return true;
      };
      inkroll::autoplay::PlayLevels(options, [](const inkroll::autoplay::LoopPlay&) {});
      _exit(0);
    }
    // Killed while the loop plays: once it has made its first change, after a random wait.
    for (int i = 0; i < 400 && shared->changes == 0; ++i) usleep(25'000);
    usleep(static_cast<useconds_t>(delayMs(random)) * 1000);
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the loop ended before its kill, status " << status;
    inside += shared->inTransaction;

    auto reopened = PreferenceStore::Open(dir.path());
    ASSERT_TRUE(reopened->persistent()) << "kill " << kill + 1;
    EXPECT_GE(reopened->GetInt("Level", 1), level) << "kill " << kill + 1;
    EXPECT_GE(reopened->GetInt("TotalCoin"), 0) << "kill " << kill + 1;
    EXPECT_GE(OwnedBalls(*reopened), balls) << "kill " << kill + 1;
    level = reopened->GetInt("Level", 1);
    balls = OwnedBalls(*reopened);
  }
  munmap(memory, sizeof(Shared));
  RecordProperty("kills_inside_a_transaction", inside);
  std::printf("%d of %d kills landed inside a transaction; the save reached level %d\n", inside, kKills,
              level);
}

}  // namespace
