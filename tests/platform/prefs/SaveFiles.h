#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/prefs/PreferenceStore.h"
#include "support/TempDir.h"

namespace prefs_test {

// The bytes of a save file, and the file written with them, as a damaged save is made.
inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// The save's path in a test's folder.
inline std::filesystem::path StoreFile(const testing_support::TempDir& dir) {
  return dir.path() / prefs::PreferenceStore::kFileName;
}

// Runs SQL on a file with SQLite directly, as another program or a hand edit would.
inline void RawSql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

}  // namespace prefs_test
