#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/KnownKey.h"
#include "platform/prefs/PrefValue.h"
#include "platform/prefs/ScratchCopy.h"

struct sqlite3;
struct sqlite3_stmt;

namespace prefs {

// The preference table in one SQLite file: a key column and an untyped value column whose
// storage class (integer, real, text) is the value's kind. Every statement binds its key
// and value as parameters; no input is ever part of the SQL text.
class SqliteDatabase {
 public:
  enum class Outcome {
    Ok,
    Corrupt,      // the file is not a database or fails its integrity check
    Unavailable,  // cannot be created, opened or written (permissions, full disk, I/O)
  };

  struct OpenResult {
    std::unique_ptr<SqliteDatabase> db;  // set when outcome is Ok
    Outcome outcome = Outcome::Unavailable;
    std::string error;      // what went wrong, for the log
    std::string warning;    // with Ok: what could not be read, for the log
    bool readOnly = false;  // SQLite would not write the file
    bool noRoom = false;    // the device had no room for what SQLite had to write
  };

  // A file beyond either bound was not written by the game (which keeps a few dozen values
  // in a few KiB); it is treated as damaged instead of being loaded into memory.
  static constexpr int kMaxValues = 10000;
  static constexpr std::uintmax_t kMaxBytes = 4u << 20;  // the file and its journal
  // The mark in a save's header (SQLite's application_id) that says it is ours: "InkR".
  static constexpr std::int32_t kApplicationId = 0x496E6B52;
  // The longest text a salvaged value may hold; the game's longest (a skin array) is 50 bytes.
  static constexpr int kMaxSalvagedText = 64 << 10;

  // Why the file is another program's database, empty when it may be ours: a save with our
  // mark, a save of an earlier version (no mark, and no table but ours: the prefs table is
  // the whole of our schema), an empty database, or no database at all (which the other
  // checks judge). Reads the file without changing anything, nor creating anything beside it.
  static std::string ForeignDatabase(const std::filesystem::path& file);
  // Reads each of `known` from a file that cannot be used as it is (over its bounds, or
  // partly damaged), without changing it: `kept` gets every key whose value is there and of
  // the kind its readers expect, `unreadable` every key that is there but could not be read
  // as that. A key that is absent is neither.
  // `pendingSaved` gets the file's pendingSaved() (0 when it cannot be read).
  static void Salvage(const std::filesystem::path& file, const std::vector<KnownKey>& known,
                      const std::function<void(const std::string& key, PrefValue value)>& kept,
                      std::vector<std::string>& unreadable, std::uint32_t& pendingSaved);

  // Opens (creating when absent) the file for reading and writing and checks its integrity.
  // The journal is a write-ahead one where the device has room (kLowRoomBytes, DeviceRoom.h),
  // else a rollback journal that keeps its few KiB between changes, so that a change needs
  // no new room once one has been written.
  static OpenResult OpenForWriting(const std::filesystem::path& file);
  // Opens an existing file for reading only, without changing it (nor creating anything
  // beside it where the folder is read-only).
  static OpenResult OpenReadOnly(const std::filesystem::path& file);

  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // Calls `row` for every stored value; `skipped` counts rows that hold no value of ours
  // (a blob, an integer beyond 32 bits, a real beyond the float range), which a hand-edited file may contain.
  Outcome ReadAll(const std::function<void(std::string key, PrefValue value)>& row, int& skipped,
                  std::string& error);
  // Each call is one committed transaction, or part of the one Begin opened until Commit.
  bool Write(std::string_view key, const PrefValue& value, std::string& error);
  bool Erase(std::string_view key, std::string& error);
  bool Begin(std::string& error);
  bool Commit(std::string& error);
  // Ends an open transaction without keeping its writes; nothing when none is open.
  void Rollback();
  // Whether the last write, Begin or Commit that failed found the device full.
  bool failedForRoom() const { return failedForRoom_; }
  // True while the journal is the write-ahead kind (see OpenForWriting).
  bool writeAhead() const { return writeAhead_; }
  // Folds the write-ahead journal into the file, gives its room and its index's back to the
  // device and goes on with the rollback journal; false when the journal is already that
  // kind or cannot be changed now. What the store does when the device fills while it runs.
  bool UseRollbackJournal();
  // The sequence number of the last record of pending changes (PendingChanges.h) this file
  // holds, kept in SQLite's user_version; 0 for none. Set inside the transaction that writes
  // the record's changes, so the two are saved together.
  std::uint32_t pendingSaved();
  bool SetPendingSaved(std::uint32_t sequence, std::string& error);

 private:
  explicit SqliteDatabase(sqlite3* db) : db_(db) {}
  static OpenResult Open(const std::string& name, int flags);
  static OpenResult OpenForWritingAsIs(const std::filesystem::path& file);
  static OpenResult Fail(sqlite3* db, int code, const std::string& what);
  static OpenResult TooLarge(const std::filesystem::path& file);
  static OpenResult OpenReadOnlyAt(const std::filesystem::path& file, const char* query);
  int CountValues(int& values);
  bool PrepareStatements(int& rc);
  bool Run(sqlite3_stmt* statement, std::string& error);
  // Notes why a write, Begin or Commit failed; false.
  bool Failed(int code, std::string& error);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  std::unique_ptr<ScratchCopy> scratch_;  // the copy this connection reads, if any
  bool failedForRoom_ = false;
  bool writeAhead_ = false;
};

}  // namespace prefs
