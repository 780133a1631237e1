/*
 * Puts oversized, damaged or foreign files where the store expects its save, opens the store on
 * them, and checks what it kept, moved aside and logged. Each parameterized case supplies only the
 * way its file is made, and a shared test body does the rest. Original bytes are read before the
 * first Open, because that call replaces the file. A second Open then shows that the result
 * reached the disk and did not live only in memory. The writer and the checker of the played save
 * hold the same 14 values, so a change to one needs the same change in the other.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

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

// The file names in `dir` that contain `part`.
std::vector<std::string> Named(const fs::path& dir, const std::string& part) {
  std::vector<std::string> names;
  // Looks at this folder only, not below it, and in no fixed order, so callers rely on the count
  // or on a single match. Since `part` may stand anywhere in the name, "places.sqlite" would also
  // find a "places.sqlite-wal" beside it.
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.find(part) != std::string::npos) names.push_back(name);
  }
  return names;
}

// The game's keys as its catalogue lists them.
const std::vector<KnownKey> kKnown = {
    {"Level", PrefKind::Int},        {"TotalCoin", PrefKind::Int},     {"Lives", PrefKind::Int},
    {"MagnetoLevel", PrefKind::Int}, {"BallSkin", PrefKind::Int},      {"LineSkin", PrefKind::Int},
    {"BallArray", PrefKind::Text},   {"LineArray", PrefKind::Text},    {"GiftProgress", PrefKind::Float},
    {"SignNum", PrefKind::Int},      {"LastTime", PrefKind::Text},     {"Voice", PrefKind::Int},
    {"Shock", PrefKind::Int},        {"LanguageType", PrefKind::Text},
};

// A played save, written by SQLite directly in our layout and in one transaction: its 14
// values, then `extra` (more SQL) in the same transaction.
void WritePlayedSave(const fs::path& file, const std::string& extra) {
  // The value column has no declared type, so SQLite keeps each value as written: 30 an integer,
  // 0.5 a real, '1|2' a text. WITHOUT ROWID stores the rows in key order, which the damaged-pages
  // case depends on. `extra` must end with its own semicolon, because COMMIT follows it directly.
  RawSql(file,
         "BEGIN; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID; "
         "INSERT INTO prefs VALUES ('Level', 30), ('TotalCoin', 6158), ('Lives', 2), ('MagnetoLevel', 4), "
         "('BallSkin', 3), ('LineSkin', 1), ('BallArray', '1|0|0|2'), ('LineArray', '1|2'), "
         "('GiftProgress', 0.5), ('SignNum', 5), ('LastTime', '03/04/2026'), ('Voice', 0), ('Shock', 1), "
         "('LanguageType', 'Arabic'); " +
             extra + " COMMIT;");
}

// Checks all 14 values; a key in `dropped` must be absent, not merely read as a default. The
// fallbacks -1, "?" and -1.0f are values the save never holds, so a lost key cannot pass. With a
// fallback of 0, a missing Voice would look like the stored 0.
void ExpectPlayedSave(const PreferenceStore& store, const std::set<std::string>& dropped) {
  const auto expect = [&](const char* key, auto value, auto read) {
    if (dropped.count(key) != 0) {
      EXPECT_FALSE(store.HasKey(key)) << key;
    } else {
      EXPECT_EQ(read(key), value) << key;
    }
  };
  const auto asInt = [&](const char* key) { return store.GetInt(key, -1); };
  const auto asText = [&](const char* key) { return store.GetString(key, "?"); };
  expect("Level", 30, asInt);
  expect("TotalCoin", 6158, asInt);
  expect("Lives", 2, asInt);
  expect("MagnetoLevel", 4, asInt);
  expect("BallSkin", 3, asInt);
  expect("LineSkin", 1, asInt);
  expect("BallArray", std::string("1|0|0|2"), asText);
  expect("LineArray", std::string("1|2"), asText);
  expect("GiftProgress", 0.5f, [&](const char* key) { return store.GetFloat(key, -1.0f); });
  expect("SignNum", 5, asInt);
  expect("LastTime", std::string("03/04/2026"), asText);
  expect("Voice", 0, asInt);
  expect("Shock", 1, asInt);
  expect("LanguageType", std::string("Arabic"), asText);
}

// --- a save over its bounds or partly damaged: every value of ours that reads is kept ---

struct Overgrown {
  const char* name;
  // Called once, before the store opens, with the path of a save that does not exist yet.
  std::function<void(const fs::path& file)> make;
  std::set<std::string> dropped;  // the game's keys that do not read
};

// Carries only the parameter. The plain TEST further down shares the name but not this class,
// since TEST derives from ::testing::Test.
class SalvagedSave : public ::testing::TestWithParam<Overgrown> {};

TEST_P(SalvagedSave, KeepsEveryValueThatReadsAndTheWholeFileAside) {
  TempDir dir;
  GetParam().make(StoreFile(dir));
  // Must be read before Open, which moves this file aside and puts a fresh one in its place.
  const std::string original = ReadBytes(StoreFile(dir));
  {
    // Declared before the store, so it catches what Open logs and outlives the store when the
    // block ends.
    LogCapture log;
    auto store = PreferenceStore::Open(dir.path(), kKnown);
    EXPECT_TRUE(store->persistent());
    ExpectPlayedSave(*store, GetParam().dropped);
    // Only the first case has a row with this key; it is not in kKnown, so it must not be carried
    // over. The 'zz' rows of other cases are caught by the count in the log line below.
    EXPECT_FALSE(store->HasKey("Junk"));
    // One error for the whole salvage, however many keys were dropped. It is an ASSERT because the
    // failure message below indexes the first log line. The count there is of the game's keys
    // alone: with Level and TotalCoin dropped it must say 14 - 2 = 12.
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(
        log.Contains("carried over the " + std::to_string(14 - GetParam().dropped.size()) + " value(s)"))
        << log.lines()[0].substr(0, 400);
    for (const auto& key : GetParam().dropped) EXPECT_TRUE(log.Contains(key)) << "names what it dropped";
  }
  // The values were written into the fresh file; the original stays aside, byte for byte.
  auto reopened = PreferenceStore::Open(dir.path(), kKnown);
  ExpectPlayedSave(*reopened, GetParam().dropped);
  const auto aside = Named(dir.path(), ".damaged-");
  // Exactly one, although the store was opened twice: the second Open must accept the fresh file
  // and set nothing aside.
  ASSERT_EQ(aside.size(), 1u);
  // Compared inside EXPECT_TRUE so that a failure does not print megabytes of both files, as
  // EXPECT_EQ would.
  EXPECT_TRUE(ReadBytes(dir.path() / aside[0]) == original) << "the original is kept as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Prefs, SalvagedSave,
    ::testing::Values(
        Overgrown{"TenMegabyteValue",
                  [](const fs::path& file) {
                    // hex() writes two characters per byte, so 5,000,000 random bytes become a
                    // text of 10,000,000 characters.
                    WritePlayedSave(file, "INSERT INTO prefs VALUES ('Junk', hex(randomblob(5000000)));");
                  },
                  {}},
        Overgrown{"TwoMillionJunkRows",
                  [](const fs::path& file) {
                    // Adds the keys 'zz1' to 'zz2000000' with integer values. They are ordinary
                    // rows; only their number and their unknown keys set them apart.
                    WritePlayedSave(file,
                                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                    "WHERE i < 2000000) INSERT INTO prefs SELECT 'zz' || i, i FROM n;");
                  },
                  {}},
        Overgrown{"TenMegabyteValueUnderOneOfOurKeys",
                  [](const fs::path& file) {
                    // The value is still a text, the kind LastTime has, so the kind alone does not
                    // tell it from a good one; its size does. The other 13 values must survive.
                    WritePlayedSave(
                        file, "UPDATE prefs SET value = hex(randomblob(5000000)) WHERE key = 'LastTime';");
                  },
                  {"LastTime"}},
        Overgrown{"ValuesOfAnotherKind",
                  [](const fs::path& file) {
                    // Both keys are Int in kKnown. A blob and a word that is no number cannot be
                    // read as one, so both are dropped instead of being carried over as 0.
                    WritePlayedSave(file,
                                    "UPDATE prefs SET value = x'00ff' WHERE key = 'Level';"
                                    "UPDATE prefs SET value = 'lots' WHERE key = 'TotalCoin';"
                                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                    "WHERE i < 20000) INSERT INTO prefs SELECT 'zz' || i, i FROM n;");
                  },
                  {"Level", "TotalCoin"}},
        Overgrown{"DamagedPagesOfJunk",
                  [](const fs::path& file) {
                    // Junk keys sort after ours, so the last pages hold only junk.
                    WritePlayedSave(file,
                                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                    "WHERE i < 3000) INSERT INTO prefs SELECT 'zz' || printf('%06d', i), "
                                    "hex(randomblob(200)) FROM n;");
                    std::string bytes = ReadBytes(file);
                    // Also guards the subtraction below, which is unsigned and would wrap round
                    // for a file under 12288 bytes.
                    ASSERT_GT(bytes.size(), 100000u);
                    // Overwrites the third-last and second-last blocks of 4096 bytes and leaves
                    // the last one alone. In a file of 100 blocks, counted from 0, those are
                    // blocks 97 and 98. The size stays the same, and the start of the file, with
                    // SQLite's header, is untouched.
                    for (std::size_t i = bytes.size() - 4096 * 3; i < bytes.size() - 4096; ++i)
                      bytes[i] = '\x5a';
                    // The stream is a temporary, so the file is flushed and closed at the end of
                    // this statement, before the store opens it.
                    std::ofstream(file, std::ios::binary) << bytes;
                  },
                  {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(SalvagedSave, AFileOfWhichNothingReadsIsSetAsideWhole) {
  TempDir dir;
  // No SQLite header at all, so unlike the cases above there is not one value to carry over.
  std::ofstream(StoreFile(dir), std::ios::binary) << std::string(8192, 'x');
  LogCapture log;
  auto store = PreferenceStore::Open(dir.path(), kKnown);
  EXPECT_TRUE(store->persistent());
  EXPECT_TRUE(store->values().empty());
  EXPECT_TRUE(log.Contains("started afresh"));
  EXPECT_EQ(Named(dir.path(), ".damaged-").size(), 1u);
}

// --- another program's database at the save's place: never written, a new save begun ---

struct Stranger {
  const char* name;
  // Run on an empty file of its own in another folder, never at the save's place.
  const char* sql;  // how the other program made its database
};

class ForeignDatabase : public ::testing::TestWithParam<Stranger> {};

TEST_P(ForeignDatabase, ALinkToItIsSetAsideAndTheDatabaseLeftUntouched) {
  TempDir dir;
  // A separate folder, so that anything created beside their database can be told from what the
  // store makes in its own.
  TempDir elsewhere;
  const fs::path theirs = elsewhere.path() / "places.sqlite";
  RawSql(theirs, GetParam().sql);
  const std::string bytes = ReadBytes(theirs);
  // SQLite follows links, so a store that simply opened this path would be working on their
  // database.
  fs::create_symlink(theirs, StoreFile(dir));
  {
    LogCapture log;
    auto store = PreferenceStore::Open(dir.path(), kKnown);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("not a save of the game"));
    EXPECT_TRUE(store->persistent());
    EXPECT_TRUE(store->values().empty());
    // Without a write the untouched bytes below would prove little; this value has to land in the
    // new save, where the last line of the test reads it back.
    store->SetInt("Level", 2);
  }
  EXPECT_TRUE(ReadBytes(theirs) == bytes) << "their database is never written";
  // The substring match would also count a journal left next to the database.
  EXPECT_EQ(Named(elsewhere.path(), "places.sqlite").size(), 1u) << "nor anything made beside it";
  const auto aside = Named(dir.path(), ".not-ours-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(fs::is_symlink(dir.path() / aside[0])) << "the link itself is moved aside";
  EXPECT_FALSE(fs::is_symlink(StoreFile(dir)));
  EXPECT_EQ(PreferenceStore::Open(dir.path(), kKnown)->GetInt("Level"), 2);
}

// The first database has a table named prefs like ours, so only its application_id gives it away.
// The second has no mark, so its tables must tell.
INSTANTIATE_TEST_SUITE_P(
    Prefs, ForeignDatabase,
    ::testing::Values(Stranger{"MarkedByItsProgram",
                               "PRAGMA application_id=1234; CREATE TABLE prefs (key, value);"},
                      Stranger{"UnmarkedWithTablesOfItsOwn",
                               "CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url TEXT); "
                               "INSERT INTO moz_places (url) VALUES ('https://example.org');"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ForeignDatabase, ALinkToATextFileIsSetAsideAndTheFileLeftUntouched) {
  TempDir dir;
  TempDir elsewhere;
  const fs::path passwd = elsewhere.path() / "passwd";
  std::ofstream(passwd) << "root:x:0:0:root:/root:/bin/bash\n";
  fs::create_symlink(passwd, StoreFile(dir));
  auto store = PreferenceStore::Open(dir.path(), kKnown);
  EXPECT_TRUE(store->persistent());
  EXPECT_EQ(ReadBytes(passwd), "root:x:0:0:root:/root:/bin/bash\n");
  EXPECT_EQ(Named(elsewhere.path(), "passwd").size(), 1u);
  // A text file is no database at all, so the link gets the name for damaged files and not the
  // ".not-ours-" one.
  EXPECT_EQ(Named(dir.path(), ".damaged-").size(), 1u);
}

TEST(ForeignDatabase, ASaveOfAnEarlierVersionOpensAndGetsOurMark) {
  TempDir dir;
  // Nothing here sets application_id, so it stays at SQLite's default of 0, and the tables alone
  // must show that the save is ours.
  WritePlayedSave(StoreFile(dir), "");
  {
    LogCapture log;
    auto store = PreferenceStore::Open(dir.path(), kKnown);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    ExpectPlayedSave(*store, {});
  }
  // Read with SQLite directly once the store is closed, so the mark is seen in the file itself.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(StoreFile(dir).c_str(), &db), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA application_id;", -1, &statement, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(statement, 0), 0x496E6B52) << "\"InkR\"";
  sqlite3_finalize(statement);
  sqlite3_close(db);
}

}  // namespace
}  // namespace prefs
