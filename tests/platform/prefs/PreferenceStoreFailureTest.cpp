#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "ChildProcess.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace prefs {
namespace {

namespace fs = std::filesystem;
using testing_support::LogCapture;
using testing_support::TempDir;

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::set<std::string> Listing(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

fs::path StoreFile(const TempDir& dir) {
  return dir.path() / PreferenceStore::kFileName;
}

void RawSql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A saved file that holds Level 7, closed cleanly.
void SaveLevelSeven(const TempDir& dir) {
  auto store = PreferenceStore::Open(dir.path());
  store->SetInt("Level", 7);
  store->SetString("LastTime", "03/04/2025");
}

// --- damaged files: moved aside byte for byte, the game starts afresh and keeps saving ---

struct Damage {
  const char* name;
  std::function<void(const TempDir&)> make;
};

class DamagedFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedFile, IsMovedAsideAndAFreshFileTakesItsPlace) {
  TempDir dir;
  GetParam().make(dir);
  const std::string original = ReadBytes(StoreFile(dir));

  LogCapture log;
  {
    auto store = PreferenceStore::Open(dir.path());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << (log.lines().empty() ? "" : log.lines().front());
    EXPECT_TRUE(store->persistent());
    EXPECT_EQ(store->GetInt("Level", 1), 1);
    store->SetInt("Level", 2);
  }
  std::string asideBytes;
  for (const auto& name : Listing(dir.path())) {
    if (name.find(".damaged-") != std::string::npos && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos) {
      asideBytes = ReadBytes(dir.path() / name);
    }
  }
  EXPECT_TRUE(asideBytes == original) << "the damaged file must be kept as it was";
  EXPECT_EQ(PreferenceStore::Open(dir.path())->GetInt("Level"), 2);
}

INSTANTIATE_TEST_SUITE_P(Prefs, DamagedFile,
                         ::testing::Values(Damage{"NotADatabase",
                                                  [](const TempDir& dir) {
                                                    WriteBytes(StoreFile(dir),
                                                               std::string(8192, 'x') + "not sqlite");
                                                  }},
                                           Damage{"DamagedPages",
                                                  [](const TempDir& dir) {
                                                    SaveLevelSeven(dir);
                                                    RawSql(StoreFile(dir), "PRAGMA journal_mode=DELETE;");
                                                    std::string bytes = ReadBytes(StoreFile(dir));
                                                    ASSERT_GT(bytes.size(), 4096u + 200u);
                                                    for (std::size_t i = 4096 + 8; i < 4096 + 200; ++i)
                                                      bytes[i] = '\x7f';  // the table's page
                                                    WriteBytes(StoreFile(dir), bytes);
                                                  }},
                                           Damage{"ForeignTableLayout",
                                                  [](const TempDir& dir) {
                                                    RawSql(StoreFile(dir),
                                                           "CREATE TABLE prefs (name TEXT, amount INTEGER);");
                                                  }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PreferenceStoreFailure, HandEditedRowsOfNoKindAreSkippedAndTheRestLoads) {
  TempDir dir;
  SaveLevelSeven(dir);
  RawSql(StoreFile(dir),
         "INSERT INTO prefs VALUES ('Blob', x'0102'), ('Huge', 9999999999), ('Coins', 120), ('Ratio', 0.5);");
  LogCapture log;
  auto store = PreferenceStore::Open(dir.path());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_EQ(store->GetInt("Level"), 7);
  EXPECT_EQ(store->GetInt("Coins"), 120);
  EXPECT_EQ(store->GetFloat("Ratio"), 0.5f);
  EXPECT_FALSE(store->HasKey("Blob"));
  EXPECT_EQ(store->GetInt("Huge", -1), -1);
  EXPECT_TRUE(store->persistent());
}

// --- a directory the game may not write: the file is read and left alone ---

// Drops write access to `dir` for the calling process: as root by becoming nobody (root
// ignores permissions), otherwise by removing the write bits. Returns false if impossible.
bool LoseWriteAccess(const fs::path& dir) {
  if (geteuid() == 0) {
    const passwd* nobody = getpwnam("nobody");
    return nobody != nullptr && setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0;
  }
  std::error_code ec;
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
    if (!LoseWriteAccess(dir.path())) return 10;
    LogCapture log;
    auto store = PreferenceStore::Open(dir.path());
    if (log.Count(engine::LogLevel::Error) != 1) return 11;
    if (store->persistent()) return 12;
    if (store->GetInt("Level") != 7 || store->GetString("LastTime") != "03/04/2025") return 13;
    store->SetInt("Level", 8);  // kept in memory for this run
    if (store->GetInt("Level") != 8) return 14;
    if (log.Count(engine::LogLevel::Error) != 1) return 15;
    return 0;
  });
  EXPECT_EQ(result, 0)
      << "10 no access change, 11 log lines, 12 persistent, 13 values, 14 memory write, 15 noise";
  std::error_code ec;
  fs::permissions(dir.path(), fs::perms::owner_all, fs::perm_options::add, ec);
  EXPECT_EQ(Listing(dir.path()), before);
  EXPECT_TRUE(ReadBytes(StoreFile(dir)) == bytes) << "the file must be left untouched";
}

TEST(PreferenceStoreFailure, ASaveFolderThatCannotBeCreatedRunsInMemory) {
  TempDir dir;
  WriteBytes(dir.path() / "plain-file", "x");
  LogCapture log;
  auto store = PreferenceStore::Open(dir.path() / "plain-file" / "save");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_FALSE(store->persistent());
  store->SetInt("Level", 3);
  EXPECT_EQ(store->GetInt("Level"), 3);
  EXPECT_EQ(ReadBytes(dir.path() / "plain-file"), "x");
}

// --- a full disk: writes fail for a while, then everything written meanwhile is saved ---

TEST(PreferenceStoreFailure, WritesDuringAFullDiskAreSavedOnceThereIsRoomAgain) {
  TempDir dir;
  const int result = prefs_test::RunInChild([&] {
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead
    LogCapture log;
    auto store = PreferenceStore::Open(dir.path());
    store->SetInt("Level", 1);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit roomy = limit;
    limit.rlim_cur = 0;  // no file may grow: the disk is full
    setrlimit(RLIMIT_FSIZE, &limit);
    for (int coins = 1; coins <= 300; ++coins) store->SetInt("TotalCoin", coins);
    store->SetString("LastTime", "05/06/2026");
    if (store->persistent()) return 20;
    if (store->GetInt("TotalCoin") != 300 || store->GetString("LastTime") != "05/06/2026") return 21;
    if (log.Count(engine::LogLevel::Error) != 1) return 22;
    setrlimit(RLIMIT_FSIZE, &roomy);
    store->SetInt("Level", 2);
    if (!store->persistent()) return 23;
    return 0;
  });
  ASSERT_EQ(result, 0) << "20 still persistent, 21 memory values, 22 log lines, 23 no recovery";
  auto store = PreferenceStore::Open(dir.path());
  EXPECT_EQ(store->GetInt("Level"), 2);
  EXPECT_EQ(store->GetInt("TotalCoin"), 300);
  EXPECT_EQ(store->GetString("LastTime"), "05/06/2026");
}

}  // namespace
}  // namespace prefs
