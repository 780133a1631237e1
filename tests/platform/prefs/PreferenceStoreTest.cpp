/*
 * Checks the store's contract for reading, writing, transactions, file permissions and a missing
 * folder. Defaults, kinds, deletion and key case run twice through one fixture, on a store in
 * memory and on one in a file. The durability tests write through one store, end it by closing it
 * or by killing the child process that holds it, and judge by what a new Open on the same folder
 * reads. A child signals ready only after its writes have returned, and the parent must wait for
 * that before killing it, or the result would depend on timing.
 */
#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace prefs {
namespace {

using testing_support::LogCapture;
using testing_support::TempDir;

// Every behaviour of the store holds the same in memory and on a file.
struct StoreKind {
  const char* name;
  bool onFile;
};

class PreferenceStoreKinds : public ::testing::TestWithParam<StoreKind> {
 protected:
  // Called once per test. The store is a local of the test body, so it closes before the fixture
  // destroys the folder it writes to.
  std::unique_ptr<PreferenceStore> Make() {
    return GetParam().onFile ? PreferenceStore::Open(dir_.path()) : PreferenceStore::InMemory();
  }
  TempDir dir_;
};

TEST_P(PreferenceStoreKinds, AbsentKeysGiveTheReadersDefault) {
  auto store = Make();
  EXPECT_FALSE(store->HasKey("Level"));
  // Asked again without a default, the same key gives 0 and not 1, so a reader's default is not
  // stored by reading.
  EXPECT_EQ(store->GetInt("Level", 1), 1);
  EXPECT_EQ(store->GetInt("Level"), 0);
  EXPECT_EQ(store->GetFloat("GiftProgress"), 0.0f);
  EXPECT_EQ(store->GetString("LastTime", "01/01/2021"), "01/01/2021");
  EXPECT_EQ(store->GetString("LastTime"), "");
}

TEST_P(PreferenceStoreKinds, EachKeyHasOneKindAndOtherKindsReadAsTheNumberTheySayOrTheDefault) {
  auto store = Make();
  store->SetInt("i", -7);
  store->SetFloat("f", 0.25f);
  store->SetString("s", "text");

  // Started after the writes, so the count below covers the reads alone.
  LogCapture log;
  EXPECT_EQ(store->GetInt("i", 3), -7);
  // An int is readable as a float, so this gives -7 and not the default, and logs no warning.
  EXPECT_EQ(store->GetFloat("i", 9.5f), -7.0f);
  EXPECT_EQ(store->GetString("i", "d"), "d");
  EXPECT_EQ(store->GetFloat("f"), 0.25f);
  // A fraction is not cut down to an int: the reader gets its default 3, not 0.
  EXPECT_EQ(store->GetInt("f", 3), 3);
  EXPECT_EQ(store->GetString("s"), "text");
  EXPECT_EQ(store->GetInt("s", 3), 3);
  // Repeated on purpose. Four reads here find an unsuitable kind, but the warning comes once per
  // key, so the count is 3.
  EXPECT_EQ(store->GetInt("s", 3), 3);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3u) << "one line per unreadable key: i, f, s";

  store->SetString("i", "now a text");  // a write of another kind replaces the kind
  EXPECT_EQ(store->GetInt("i", 3), 3);
  EXPECT_EQ(store->GetString("i"), "now a text");
}

TEST_P(PreferenceStoreKinds, DeleteRemovesOnlyThatKey) {
  auto store = Make();
  store->SetFloat("GiftProgress", 0.5f);
  store->SetInt("Level", 4);
  store->DeleteKey("GiftProgress");
  // Deleting a key that was never written must do nothing, not fail or disturb the others.
  store->DeleteKey("NeverWritten");
  EXPECT_FALSE(store->HasKey("GiftProgress"));
  EXPECT_EQ(store->GetFloat("GiftProgress", 0.0f), 0.0f);
  EXPECT_EQ(store->GetInt("Level"), 4);
}

TEST_P(PreferenceStoreKinds, KeysAreCaseSensitive) {
  auto store = Make();
  store->SetInt("Voice", 0);
  EXPECT_FALSE(store->HasKey("voice"));
  // The default 1 differs from the 0 stored under "Voice", so a match that ignored case would
  // show.
  EXPECT_EQ(store->GetInt("voice", 1), 1);
}

INSTANTIATE_TEST_SUITE_P(Store, PreferenceStoreKinds,
                         ::testing::Values(StoreKind{"InMemory", false}, StoreKind{"OnFile", true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PreferenceStoreFile, EveryValueComesBackExactlyAfterReopening) {
  TempDir dir;
  // Used both as key and as value: if either were pasted into the SQL text, the quote would end
  // the string and the rest would run as a statement.
  const std::string injection = "x'); DROP TABLE prefs; --";
  // The explicit length keeps all three bytes; built from the bare literal, the string would stop
  // at "a".
  const std::string withNul("a\0b", 3);
  {
    auto store = PreferenceStore::Open(dir.path());
    ASSERT_TRUE(store->persistent());
    EXPECT_EQ(store->keeping(), PreferenceStore::Keeping::Saved);
    store->SetInt("max", std::numeric_limits<int>::max());
    store->SetInt("min", std::numeric_limits<int>::min());
    store->SetFloat("tenth", 0.1f);
    // The smallest float above zero, which would come back as 0 if it were rounded or flushed on
    // the way.
    store->SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    // SQLite turns a NaN bound as a double into NULL, so a store has to take care that this one
    // does not come back as a missing value.
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store->SetString("empty", "");
    store->SetString("unicode", "مستوى 关卡");
    store->SetString(injection, injection);
    store->SetString(withNul, withNul);
    store->SetInt("gone", 1);
    store->DeleteKey("gone");
  }
  auto store = PreferenceStore::Open(dir.path());
  EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int>::max());
  EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(store->GetFloat("tenth"), 0.1f);
  EXPECT_EQ(store->GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  // NaN is unequal even to itself, hence isnan. The default 1.0f makes a lost value fail.
  EXPECT_TRUE(std::isnan(store->GetFloat("nan", 1.0f)));
  // An empty text is a value, not an absent key, so it must win over the reader's default.
  EXPECT_TRUE(store->HasKey("empty"));
  EXPECT_EQ(store->GetString("empty", "default"), "");
  EXPECT_EQ(store->GetString("unicode"), "مستوى 关卡");
  EXPECT_EQ(store->GetString(injection), injection);
  EXPECT_EQ(store->GetString(withNul), withNul);
  EXPECT_FALSE(store->HasKey("gone"));
}

TEST(PreferenceStoreFile, AWriteSurvivesTheProcessBeingKilledRightAfterIt) {
  TempDir dir;
  constexpr int kRounds = 20;
  int survived = 0;
  for (int round = 1; round <= kRounds; ++round) {
    // The child is killed while waiting in pause(), so its store's destructor never runs and
    // nothing can depend on a clean close.
    prefs_test::ChildProcess child([&](prefs_test::ChildProcess& self) {
      auto store = PreferenceStore::Open(dir.path());
      store->SetInt("Level", round);
      store->SetString("LastTime", "round " + std::to_string(round));
      self.SignalReady();
      pause();  // killed here, with the store still open
      return 0;
    });
    ASSERT_TRUE(child.WaitReady());
    child.Kill();

    auto store = PreferenceStore::Open(dir.path());
    // Both values carry the round number, so what an earlier round left in the same folder cannot
    // count as survival.
    if (store->GetInt("Level") == round && store->GetString("LastTime") == "round " + std::to_string(round)) {
      ++survived;
    }
  }
  EXPECT_EQ(survived, kRounds);
}

// Changes made inside a transaction are read at once but reach the file only when the
// outermost transaction ends, and then all of them; a kill before that keeps none.
TEST(PreferenceStoreFile, ATransactionsChangesReachTheFileTogetherWhenItEnds) {
  TempDir dir;
  {
    auto store = PreferenceStore::Open(dir.path());
    // The value to fall back to; this store closes before the child opens the file.
    store->SetInt("TotalCoin", 1000);
  }
  prefs_test::ChildProcess child([&](prefs_test::ChildProcess& self) {
    auto store = PreferenceStore::Open(dir.path());
    PreferenceStore::Transaction outer(store.get());
    store->SetInt("TotalCoin", 800);
    {
      // Ends before the ready signal while the outer one is still open. If the end of an inner
      // transaction wrote to the file, BallArray would be found after the kill.
      PreferenceStore::Transaction inner(store.get());
      store->SetString("BallArray", "1|1");
    }
    // Pending changes must be visible to their own store. Returning here skips the ready signal,
    // so the parent does not go on as if all were well.
    if (store->GetInt("TotalCoin") != 800) return 1;
    self.SignalReady();
    pause();  // killed inside the transaction
    return 0;
  });
  ASSERT_TRUE(child.WaitReady());
  child.Kill();
  {
    auto store = PreferenceStore::Open(dir.path());
    // Neither change was kept: the coins are back at 1000 and not at 800, and the text set in the
    // inner transaction is gone with them.
    EXPECT_EQ(store->GetInt("TotalCoin"), 1000);
    EXPECT_FALSE(store->HasKey("BallArray"));
    std::vector<bool> seen;
    PreferenceStore::Observer observer;
    observer.transaction = [&seen](bool open) { seen.push_back(open); };
    store->SetObserver(observer);
    {
      PreferenceStore::Transaction together(store.get());
      store->SetInt("TotalCoin", 800);
      store->SetString("BallArray", "1|1");
    }
    // One opening and one end for the two writes, in that order; the single writes add no calls of
    // their own.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  }
  auto reopened = PreferenceStore::Open(dir.path());
  EXPECT_EQ(reopened->GetInt("TotalCoin"), 800);
  EXPECT_EQ(reopened->GetString("BallArray"), "1|1");
  PreferenceStore::Transaction nothing(nullptr);  // a missing store: nothing to keep
}

}  // namespace
}  // namespace prefs

namespace prefs {
namespace {

namespace fs = std::filesystem;

fs::perms Permissions(const fs::path& p) {
  // The mask keeps the set-id and sticky bits too, so the exact comparisons below would also
  // notice those.
  return fs::status(p).permissions() & fs::perms::mask;
}

TEST(PreferenceStoreFile, TheFoldersItMakesAndTheSaveAreTheOwnersAlone) {
  TempDir dir;
  // Opens the existing folder to group and others, so that a store which tightened it would be
  // noticed below.
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  // Two levels are missing, so the test covers the parent folder the store has to make as well as
  // the last one.
  const fs::path save = dir.path() / "share" / "inkroll";
  {
    auto store = PreferenceStore::Open(save);
    ASSERT_TRUE(store->persistent());
    store->SetInt("Level", 3);
  }
  EXPECT_EQ(Permissions(save), fs::perms::owner_all);
  EXPECT_EQ(Permissions(save.parent_path()), fs::perms::owner_all);
  // A folder that was there keeps what its owner gave it.
  EXPECT_EQ(Permissions(dir.path()), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
  // Goes through whatever files lie in the folder after closing, not just the save, so a side file
  // with wider permissions fails as well.
  for (const auto& entry : fs::directory_iterator(save)) {
    EXPECT_EQ(Permissions(entry.path()), fs::perms::owner_read | fs::perms::owner_write) << entry.path();
  }
}

TEST(PreferenceStoreFile, WithNoFolderToSaveInItKeepsValuesForThisRunOnly) {
  LogCapture log;
  // An empty path stands for having no folder. Open still returns a usable store, so callers need
  // no separate branch for it.
  auto store = PreferenceStore::Open({});
  EXPECT_FALSE(store->persistent());
  // Both stores hold values only in memory, but keeping() differs: here saving was wanted and is
  // impossible, while InMemory() was asked for.
  EXPECT_EQ(store->keeping(), PreferenceStore::Keeping::NotKept) << "the player is told";
  EXPECT_EQ(PreferenceStore::InMemory()->keeping(), PreferenceStore::Keeping::Saved)
      << "a store meant to keep nothing has nothing to tell";
  store->SetInt("Level", 3);
  EXPECT_EQ(store->GetInt("Level", 1), 3);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "the game said why already";
}

}  // namespace
}  // namespace prefs
