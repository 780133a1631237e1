/*
 * Drives PreferenceStore through saves it cannot use or cannot write: damaged databases, folders
 * and pipes at the save's path, hand-edited values, read-only folders and a full disk. Each test
 * prepares a temporary folder, opens a store on it, checks the values, the log lines and whether
 * progress is being kept, and in most cases then looks at the files or opens the save again.
 * Conditions that change the whole process, such as lost permissions or a file size limit, are set
 * up in a forked child, which reports through its exit code.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "ChildProcess.h"
#include "SaveFiles.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace prefs {
namespace {

namespace fs = std::filesystem;
using prefs_test::RawSql;
using prefs_test::ReadBytes;
using prefs_test::StoreFile;
using prefs_test::WriteBytes;
using testing_support::LogCapture;
using testing_support::TempDir;

// A sorted set makes two listings comparable whatever order the directory yields its entries in.
// It holds names only, so a test that cares about contents compares the bytes as well.
std::set<std::string> Listing(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

// A saved file that holds Level 7, closed cleanly.
void SaveLevelSeven(const TempDir& dir) {
  // The store is destroyed on return, so callers may edit the file's bytes or run SQL on it with
  // no other connection open.
  auto store = PreferenceStore::Open(dir.path());
  store->SetInt("Level", 7);
  store->SetString("LastTime", "03/04/2025");
}

// --- damaged files: moved aside byte for byte, the game starts afresh and keeps saving ---

struct Damage {
  const char* name;
  // Takes the folder rather than the file's path, because several cases first make a sound save
  // there and then spoil it.
  std::function<void(const TempDir&)> make;
};

class DamagedFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedFile, IsMovedAsideAndAFreshFileTakesItsPlace) {
  TempDir dir;
  GetParam().make(dir);
  // Taken after the damage and before the store opens, so it is the exact content that must turn
  // up again under the new name.
  const std::string original = ReadBytes(StoreFile(dir));

  LogCapture log;
  {
    auto store = PreferenceStore::Open(dir.path());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << (log.lines().empty() ? "" : log.lines().front());
    // An entry must stay on one line, even when it carries the text of an SQL error.
    for (const auto& line : log.lines()) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_TRUE(store->persistent());
    // The default comes back, not the 7 that some cases had saved: nothing is carried over from a
    // damaged file.
    EXPECT_EQ(store->GetInt("Level", 1), 1);
    store->SetInt("Level", 2);
  }
  std::string asideBytes;
  for (const auto& name : Listing(dir.path())) {
    // Journal files moved along with the save have the marker in their names too, but only the
    // database itself is compared.
    if (name.find(".damaged-") != std::string::npos && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos) {
      asideBytes = ReadBytes(dir.path() / name);
    }
  }
  // Comparing inside EXPECT_TRUE keeps a failure from printing whole binary files, as EXPECT_EQ
  // would.
  EXPECT_TRUE(asideBytes == original) << "the damaged file must be kept as it was";
  EXPECT_EQ(PreferenceStore::Open(dir.path())->GetInt("Level"), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Prefs, DamagedFile,
    ::testing::Values(Damage{"NotADatabase",
                             [](const TempDir& dir) {
                               // SQLite recognizes a database by the text at its start, which
                               // these bytes lack.
                               WriteBytes(StoreFile(dir), std::string(8192, 'x') + "not sqlite");
                             }},
                      Damage{"DamagedPages",
                             [](const TempDir& dir) {
                               SaveLevelSeven(dir);
                               // Leaving write-ahead mode folds the journal into the main file and
                               // removes it. Otherwise pages in a journal could hide the bytes
                               // changed below.
                               RawSql(StoreFile(dir), "PRAGMA journal_mode=DELETE;");
                               std::string bytes = ReadBytes(StoreFile(dir));
                               ASSERT_GT(bytes.size(), 4096u + 200u);
                               // Skipping 8 bytes keeps the page's own header, so it still looks
                               // like a table page. The two-byte cell pointers after it become
                               // 0x7f7f = 32639, far past the end of a 4096-byte page, and the
                               // damage shows only when rows are read.
                               for (std::size_t i = 4096 + 8; i < 4096 + 200; ++i)
                                 bytes[i] = '\x7f';  // the table's page
                               WriteBytes(StoreFile(dir), bytes);
                             }},
                      Damage{"UnknownSchemaFormat",
                             [](const TempDir& dir) {
                               SaveLevelSeven(dir);
                               std::string bytes = ReadBytes(StoreFile(dir));
                               // The number is stored highest byte first at offsets 44 to 47, so
                               // these two bytes make it 0x1f1f = 7967, while SQLite knows only
                               // formats 1 to 4.
                               bytes[46] = '\x1f';  // the header's schema format number
                               bytes[47] = '\x1f';
                               WriteBytes(StoreFile(dir), bytes);
                             }},
                      Damage{"UnknownWriteVersion",
                             [](const TempDir& dir) {
                               SaveLevelSeven(dir);
                               RawSql(StoreFile(dir), "PRAGMA journal_mode=DELETE;");
                               std::string bytes = ReadBytes(StoreFile(dir));
                               // SQLite knows write versions 1 and 2. With a higher one and a read
                               // version it knows, it still reads the file but refuses to write,
                               // so a store that only tried reading would never save again.
                               bytes[18] = '\x07';  // the header's file format write version
                               WriteBytes(StoreFile(dir), bytes);
                             }},
                      Damage{"ForeignTableLayout",
                             [](const TempDir& dir) {
                               // A healthy database whose table has the expected name but not the
                               // key and value columns.
                               RawSql(StoreFile(dir), "CREATE TABLE prefs (name TEXT, amount INTEGER);");
                             }},
                      Damage{"ViewNamedLikeTheTable",
                             [](const TempDir& dir) {
                               // SQLite ignores case in names, so this view answers to "prefs" and
                               // even returns a Level. Rows cannot be inserted into it, though, so
                               // reading alone would not reveal the problem.
                               RawSql(StoreFile(dir),
                                      "CREATE VIEW Prefs AS SELECT 'Level' AS key, 7 AS value;");
                             }},
                      Damage{"FarMoreValuesThanTheGameWrites",
                             [](const TempDir& dir) {
                               SaveLevelSeven(dir);
                               // The recursion starts at 1 and adds a row while i < 20000, so it
                               // yields k1 to k20000. The database itself is sound; only the
                               // number of rows is out of proportion.
                               RawSql(StoreFile(dir),
                                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                      "FROM n WHERE i < 20000) INSERT INTO prefs "
                                      "SELECT 'k' || i, i FROM n; PRAGMA journal_mode=DELETE;");
                             }},
                      Damage{"FarLargerThanTheGameWrites",
                             [](const TempDir& dir) {
                               SaveLevelSeven(dir);
                               // The hex form of 3,000,000 zero bytes is 6,000,000 characters, so
                               // a single row makes the file large while the row count stays
                               // small.
                               RawSql(StoreFile(dir),
                                      "INSERT INTO prefs VALUES ('Big', "
                                      "replace(hex(zeroblob(3000000)), '0', 'x')); "
                                      "PRAGMA journal_mode=DELETE;");
                             }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// --- something other than a file at the save's path: set aside, a fresh file is made ---

struct Obstruction {
  const char* name;
  std::function<void(const fs::path& file)> make;
};

class NotAFile : public ::testing::TestWithParam<Obstruction> {};

TEST_P(NotAFile, IsMovedAsideAndProgressIsKeptAgain) {
  TempDir dir;
  GetParam().make(StoreFile(dir));
  {
    LogCapture log;
    auto store = PreferenceStore::Open(dir.path());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(store->persistent());
    store->SetInt("Level", 2);
  }
  EXPECT_EQ(PreferenceStore::Open(dir.path())->GetInt("Level"), 2);
  int aside = 0;
  for (const auto& name : Listing(dir.path())) {
    // The name is tested, not the target, so a renamed link counts as one. The ".target" folder of
    // the link case does not have the marker and is left out.
    if (name.find(".damaged-") == std::string::npos) continue;
    ++aside;
  }
  EXPECT_EQ(aside, 1) << "what stood in the way is kept, renamed";
}

INSTANTIATE_TEST_SUITE_P(
    Prefs, NotAFile,
    ::testing::Values(
        Obstruction{"Folder",
                    [](const fs::path& file) {
                      // With a file inside, the folder cannot simply be removed as an empty one
                      // could.
                      fs::create_directory(file);
                      WriteBytes(file / "inside", "kept");
                    }},
        Obstruction{"DanglingLink", [](const fs::path& file) { fs::create_symlink("gone", file); }},
        Obstruction{"LinkToAFolder",
                    [](const fs::path& file) {
                      fs::create_directory(file.string() + ".target");
                      fs::create_directory_symlink(file.string() + ".target", file);
                    }},
        // Opened as a file, a pipe would hold the game until something wrote to it.
        Obstruction{"Pipe", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// --- a value edited by hand into another kind: read as the number it says, or logged ---

struct StoredAs {
  const char* sql;               // the value as SQL
  // An int reader accepts only whole numbers within int's range, so 5.0 reads as 5, while 2.5 and
  // 1e10 give the default.
  std::optional<int> asInt;      // what an int reader gets, nothing when it gets its default
  std::optional<float> asFloat;  // the same for a float reader
};

TEST(PreferenceStoreFailure, ANumberStoredUnderAnotherKindReadsAsTheNumberItSays) {
  // Quotes make a value text in SQL. Text counts as a number only when all of it is one, so '5
  // coins' and the empty text are refused, and so is 'inf', which C's own parser would accept.
  const StoredAs cases[] = {
      {"'500'", 500, 500.0f},
      {"'-3'", -3, -3.0f},
      {"5.0", 5, 5.0f},
      {"'0.75'", std::nullopt, 0.75f},
      {"2.5", std::nullopt, 2.5f},
      {"1e10", std::nullopt, 1e10f},

      {"'abc'", std::nullopt, std::nullopt},
      {"'5 coins'", std::nullopt, std::nullopt},
      {"''", std::nullopt, std::nullopt},
      {"'inf'", std::nullopt, std::nullopt},
      {"7", 7, 7.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql);
    TempDir dir;
    SaveLevelSeven(dir);
    // The value goes in under two keys, so the int reader and the float reader each meet it fresh
    // and each have a log line of their own.
    RawSql(StoreFile(dir),
           ("INSERT INTO prefs VALUES ('A', " + std::string(c.sql) + "), ('B', " + c.sql + ");").c_str());
    auto store = PreferenceStore::Open(dir.path());
    // Capture starts after opening, so only lines caused by the reads are counted.
    LogCapture log;
    EXPECT_EQ(store->GetInt("A", -1), c.asInt.value_or(-1));
    // The repeated read must give the same answer without a second log line.
    EXPECT_EQ(store->GetInt("A", -1), c.asInt.value_or(-1));
    EXPECT_EQ(store->GetFloat("B", -1.0f), c.asFloat.value_or(-1.0f));
    // For 2.5 the int read fails and the float read works, giving 1 + 0 = 1 line; 'abc' gives 2
    // and '500' none.
    const std::size_t expectedLines = (c.asInt ? 0u : 1u) + (c.asFloat ? 0u : 1u);
    EXPECT_EQ(log.lines().size(), expectedLines) << "one line per key it cannot read, none otherwise";
  }
}

TEST(PreferenceStoreFailure, HandEditedRowsOfNoKindAreSkippedAndTheRestLoads) {
  TempDir dir;
  SaveLevelSeven(dir);
  // A blob is neither number nor text, 9999999999 exceeds the int maximum of 2147483647, and 1e300
  // exceeds what a float can hold. Together they may cause one error line, not one each.
  RawSql(StoreFile(dir),
         "INSERT INTO prefs VALUES ('Blob', x'0102'), ('Huge', 9999999999), ('Vast', 1e300), ('Coins', 120), "
         "('Ratio', 0.5);");
  LogCapture log;
  auto store = PreferenceStore::Open(dir.path());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_EQ(store->GetInt("Level"), 7);
  EXPECT_EQ(store->GetInt("Coins"), 120);
  EXPECT_EQ(store->GetFloat("Ratio"), 0.5f);
  EXPECT_FALSE(store->HasKey("Blob"));
  EXPECT_EQ(store->GetInt("Huge", -1), -1);
  EXPECT_FALSE(store->HasKey("Vast"));
  EXPECT_TRUE(store->persistent());
}

// --- a directory the game may not write: the file is read and left alone ---

// Drops write access to `dir` for the calling process: as root by becoming nobody (root
// ignores permissions), otherwise by removing the write bits. Returns false if impossible.
bool LoseWriteAccess(const fs::path& dir) {
  if (geteuid() == 0) {
    // Root stands in for the owner as another user, who must still read what the owner
    // reads: the save and its folder are the owner's alone (0600 and 0700).
    std::error_code ec;
    // Execute permission on a folder is what allows entering it; without it the files inside could
    // not be opened even though they are readable.
    fs::permissions(dir, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add, ec);
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
      fs::permissions(entry.path(), fs::perms::others_read, fs::perm_options::add, ec);
    }
    const passwd* nobody = getpwnam("nobody");
    // The group must change first, because after setuid the process no longer has the right to
    // change it.
    return nobody != nullptr && setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0;
  }
  std::error_code ec;
  // Only the folder loses its write bits, not the files in it. That is enough to stop files from
  // being created, renamed or removed there, journals included.
  fs::permissions(dir, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove, ec);
  return !ec;
}

TEST(PreferenceStoreFailure, AReadOnlyDirectoryRunsOnTheSavedValuesAndTouchesNothing) {
  TempDir dir;
  SaveLevelSeven(dir);
  const auto before = Listing(dir.path());
  const std::string bytes = ReadBytes(StoreFile(dir));

  // In a child, because losing write access cannot be undone as root.
  const int result = prefs_test::RunInChild([&] {
    // An EXPECT that failed in the child would be lost to the parent's test result, so each check
    // returns a code of its own, explained in the message below.
    if (!LoseWriteAccess(dir.path())) return 10;
    LogCapture log;
    auto store = PreferenceStore::Open(dir.path());
    if (log.Count(engine::LogLevel::Error) != 1) return 11;
    if (store->persistent()) return 12;
    if (store->GetInt("Level") != 7 || store->GetString("LastTime") != "03/04/2025") return 13;
    store->SetInt("Level", 8);  // kept in memory for this run
    if (store->GetInt("Level") != 8) return 14;
    // The write that stays in memory must not log again; the one error from opening speaks for the
    // whole run.
    if (log.Count(engine::LogLevel::Error) != 1) return 15;
    return 0;
  });
  EXPECT_EQ(result, 0)
      << "10 no access change, 11 log lines, 12 persistent, 13 values, 14 memory write, 15 noise";
  std::error_code ec;
  // The child's change of user ended with it, but permissions changed on disk remain. The folder
  // needs its write bit back before the temporary directory can be deleted.
  fs::permissions(dir.path(), fs::perms::owner_all, fs::perm_options::add, ec);
  EXPECT_EQ(Listing(dir.path()), before);
  EXPECT_TRUE(ReadBytes(StoreFile(dir)) == bytes) << "the file must be left untouched";
}

TEST(PreferenceStoreFailure, ADamagedFileThatCannotBeMovedAsideIsLeftUntouchedAndTheRunIsInMemory) {
  TempDir dir;
  WriteBytes(StoreFile(dir), "not a database, and more than a header's worth of bytes to read");
  const auto before = Listing(dir.path());
  const std::string bytes = ReadBytes(StoreFile(dir));

  // In a child: without write access to the folder the file cannot be renamed.
  const int result = prefs_test::RunInChild([&] {
    if (!LoseWriteAccess(dir.path())) return 10;
    LogCapture log;
    auto store = PreferenceStore::Open(dir.path());
    if (log.Count(engine::LogLevel::Error) != 1) return 11;
    if (store->persistent()) return 12;
    // Reading works in neither way here: the file is no database and cannot be replaced, so the
    // store reports that nothing is kept.
    if (store->keeping() != PreferenceStore::Keeping::NotKept) return 16;
    if (store->HasKey("Level")) return 13;
    store->SetInt("Level", 8);
    if (store->GetInt("Level") != 8) return 14;
    if (log.Count(engine::LogLevel::Error) != 1) return 15;
    return 0;
  });
  EXPECT_EQ(result, 0) << "10 no access change, 11 log lines, 12 persistent, 13 values, 14 memory write, "
                          "15 noise, 16 player not told";
  std::error_code ec;
  fs::permissions(dir.path(), fs::perms::owner_all, fs::perm_options::add, ec);
  EXPECT_EQ(Listing(dir.path()), before);
  EXPECT_TRUE(ReadBytes(StoreFile(dir)) == bytes) << "the file must be left untouched";
}

// A save whose last writes are only in the write-ahead journal: the game was killed after
// them, and the journal's index file is gone (a copy, a clean-up tool).
void SaveLevelNineInTheJournalOnly(const TempDir& dir) {
  SaveLevelSeven(dir);
  prefs_test::ChildProcess child([&](prefs_test::ChildProcess& self) {
    auto store = PreferenceStore::Open(dir.path());
    store->SetInt("Level", 9);
    store->SetInt("TotalCoin", 450);
    // Signalled only after both writes have returned, so the kill cannot come between them.
    self.SignalReady();
    // Holds the store open until SIGKILL arrives. Returning instead would destroy it, and a clean
    // close would fold the journal into the main file.
    pause();
    return 0;
  });
  ASSERT_TRUE(child.WaitReady());
  child.Kill();
  // Guards the setup: with an empty journal the tests built on it would prove nothing.
  ASSERT_GT(fs::file_size(StoreFile(dir).string() + "-wal"), 0u);
  // SQLite normally needs this index to read a write-ahead journal and creates it when it is
  // absent, which a folder without write access does not allow.
  fs::remove(StoreFile(dir).string() + "-shm");
}

TEST(PreferenceStoreFailure, AReadOnlyDirectoryShowsTheChangesStillInTheJournal) {
  TempDir dir;
  SaveLevelNineInTheJournalOnly(dir);
  const auto before = Listing(dir.path());
  const int result = prefs_test::RunInChild([&] {
    if (!LoseWriteAccess(dir.path())) return 10;
    LogCapture log;
    auto store = PreferenceStore::Open(dir.path());
    if (log.Count(engine::LogLevel::Error) != 1) return 11;
    // The earlier save holds Level 7 and no TotalCoin, so 9 and 450 can come only from what the
    // killed process wrote.
    if (store->GetInt("Level") != 9 || store->GetInt("TotalCoin") != 450) return 13;
    if (store->GetString("LastTime") != "03/04/2025") return 14;
    return 0;
  });
  EXPECT_EQ(result, 0) << "10 no access change, 11 log lines, 13 journal not read, 14 file not read";
  std::error_code ec;
  fs::permissions(dir.path(), fs::perms::owner_all, fs::perm_options::add, ec);
  EXPECT_EQ(Listing(dir.path()), before);
}

TEST(PreferenceStoreFailure, ASaveFolderThatCannotBeCreatedRunsInMemory) {
  TempDir dir;
  // A plain file where a parent folder is needed makes creation fail for every user, root
  // included, so this test needs no child.
  WriteBytes(dir.path() / "plain-file", "x");
  LogCapture log;
  auto store = PreferenceStore::Open(dir.path() / "plain-file" / "save");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_FALSE(store->persistent());
  EXPECT_EQ(store->keeping(), PreferenceStore::Keeping::NotKept) << "the player is told";
  store->SetInt("Level", 3);
  EXPECT_EQ(store->GetInt("Level"), 3);
  EXPECT_EQ(ReadBytes(dir.path() / "plain-file"), "x");
}

// --- a full disk: writes fail for a while, then everything written meanwhile is saved ---

TEST(PreferenceStoreFailure, WritesDuringAFullDiskAreSavedOnceThereIsRoomAgain) {
  TempDir dir;
  // The size limit and the ignored signal apply to a whole process, so a child keeps them away
  // from the other tests.
  const int result = prefs_test::RunInChild([&] {
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead
    LogCapture log;
    auto store = PreferenceStore::Open(dir.path());
    store->SetInt("Level", 1);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered later. The hard one stays, which lets an ordinary user put
    // the old limit back.
    const rlimit roomy = limit;
    limit.rlim_cur = 0;  // no file may grow: the disk is full
    setrlimit(RLIMIT_FSIZE, &limit);
    // Hundreds of failed writes in a row must leave the latest value readable from memory and add
    // no more than one error line in all.
    for (int coins = 1; coins <= 300; ++coins) store->SetInt("TotalCoin", coins);
    store->SetString("LastTime", "05/06/2026");
    if (store->persistent()) return 20;
    if (store->GetInt("TotalCoin") != 300 || store->GetString("LastTime") != "05/06/2026") return 21;
    if (log.Count(engine::LogLevel::Error) != 1) return 22;
    // Failing differs from NotKept in the earlier tests: the store has a file and may yet catch
    // up.
    if (store->keeping() != PreferenceStore::Keeping::Failing) return 24;
    setrlimit(RLIMIT_FSIZE, &roomy);
    // Nothing announces that there is room again. The next write finds out, and must bring along
    // the coins and the time set while writes failed.
    store->SetInt("Level", 2);
    if (!store->persistent()) return 23;
    if (store->keeping() != PreferenceStore::Keeping::Saved) return 25;
    return 0;
  });
  ASSERT_EQ(result, 0)
      << "20 still persistent, 21 memory values, 22 log lines, 23 no recovery, 24 player not "
         "told, 25 told after recovery";
  // The child has ended, so these values can come only from the file.
  auto store = PreferenceStore::Open(dir.path());
  EXPECT_EQ(store->GetInt("Level"), 2);
  EXPECT_EQ(store->GetInt("TotalCoin"), 300);
  EXPECT_EQ(store->GetString("LastTime"), "05/06/2026");
}

}  // namespace
}  // namespace prefs

namespace prefs {
namespace {

// A store opened while the disk is full: nothing can be written at start, and everything
// of the run reaches the file once there is room again.
class FullDiskAtStart : public ::testing::TestWithParam<bool> {};

// Runs once on an empty folder and once over an existing save, since the store has nothing to read
// in the first case and an old file to preserve in the second.
TEST_P(FullDiskAtStart, TheRunIsSavedOnceThereIsRoomAgain) {
  const bool hadASave = GetParam();
  TempDir dir;
  if (hadASave) SaveLevelSeven(dir);
  const int result = prefs_test::RunInChild([&] {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit roomy = limit;
    limit.rlim_cur = 0;
    // Unlike the test above, the limit is in place before the store opens, so even creating the
    // file or its journal fails.
    setrlimit(RLIMIT_FSIZE, &limit);
    LogCapture log;
    auto store = PreferenceStore::Open(dir.path());
    if (store->persistent()) return 20;
    // Being unable to write must not stop the old save from being read.
    if (hadASave && store->GetInt("Level") != 7) return 21;
    for (int coins = 1; coins <= 50; ++coins) store->SetInt("TotalCoin", coins);
    store->SetInt("Level", 8);
    if (log.Count(engine::LogLevel::Error) != 1) return 22;
    setrlimit(RLIMIT_FSIZE, &roomy);
    store->SetInt("Lives", 2);
    if (!store->persistent()) return 23;
    // Recovery itself adds no error, so the count stays at the one from the start.
    if (log.Count(engine::LogLevel::Error) != 1) return 24;
    return 0;
  });
  ASSERT_EQ(result, 0) << "20 persistent, 21 save not read, 22 log lines, 23 no recovery, 24 noise";
  auto store = PreferenceStore::Open(dir.path());
  EXPECT_TRUE(store->persistent());
  EXPECT_EQ(store->GetInt("Level"), 8);
  EXPECT_EQ(store->GetInt("TotalCoin"), 50);
  EXPECT_EQ(store->GetInt("Lives"), 2);
  if (hadASave) {
    // This run never set LastTime, so finding it shows that catching up added to the old save
    // instead of replacing it.
    EXPECT_EQ(store->GetString("LastTime"), "03/04/2025");
  }
}

// Bool() supplies false and true, and the lambda turns them into readable test names.
INSTANTIATE_TEST_SUITE_P(Prefs, FullDiskAtStart, ::testing::Bool(),
                         [](const auto& testCase) { return testCase.param ? "WithASave" : "Fresh"; });

}  // namespace
}  // namespace prefs
