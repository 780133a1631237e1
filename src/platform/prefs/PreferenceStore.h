#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/prefs/KnownKey.h"
#include "platform/prefs/PendingChanges.h"
#include "platform/prefs/PrefValue.h"

namespace prefs {

class SqliteDatabase;

// The game's persistent key-value store: 32-bit ints, 32-bit floats and texts under
// case-sensitive text keys, one kind per key.
//
// Every value lives in memory; a store opened on a save directory also writes each change
// to an SQLite database (WAL journal) and commits it before the setter returns, so a value
// survives the process being killed right after the call. Reads never touch the disk.
//
// Failures never reach the caller. A file that cannot be opened or written leaves the
// store running on its memory values with one log line; a write that failed is retried
// with the next write and every few seconds, so nothing set during a bad spell (a full disk)
// is lost once the disk recovers. Meanwhile the changes not in the file are also kept in the
// pending-changes file beside it (PendingChanges.h), which needs no new room, so they reach
// the file at the next launch with room even when the game closed before there was any.
// A corrupt file is moved aside, never deleted; a file in a read-only directory is read but
// never modified.
class PreferenceStore {
 public:
  // The database file inside the save directory.
  static constexpr std::string_view kFileName = "inkroll-prefs.sqlite3";

  // Never fails: on any problem with the directory or the file, the store runs in memory
  // (holding whatever could still be read) and logs one line saying why. A file that
  // cannot be used as it is (over its bounds, partly damaged) is moved aside, and every one
  // of `known` that still reads as its kind is carried over into the fresh file. Another
  // program's database at the save's path is moved aside untouched and a new save begun.
  static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& saveDir,
                                               const std::vector<KnownKey>& known = {});
  // A store that keeps nothing beyond the process (tests, and the fallback above).
  static std::unique_ptr<PreferenceStore> InMemory();
  // A store in memory that starts with the values saved in `saveDir` (with the changes
  // pending beside them), read without
  // changing anything there (no folder or file is made, the file is neither repaired nor
  // switched to another journal): what a developer session plays on (the bot on one
  // level), so that the player's save is never written. A file that cannot be read gives
  // an empty store and one log line.
  static std::unique_ptr<PreferenceStore> ReadCopy(const std::filesystem::path& saveDir);

  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // A read of an absent key returns `def`. A number stored under another kind (a hand edit:
  // the text "500", the float 5.0) reads as the number it says when it says one exactly;
  // anything else stored under another kind returns `def`, with one log line per key.
  int GetInt(std::string_view key, int def = 0) const;
  float GetFloat(std::string_view key, float def = 0) const;
  std::string GetString(std::string_view key, std::string_view def = "") const;

  // A write replaces the key's value and, if it held another kind, its kind.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  // Changes that belong together (a purchase's price and its skin, a reward and the level
  // it advances) are made while one of these lives: they reach the file as one committed
  // transaction when the outermost one ends, so a kill in between leaves all of them or none
  // on disk. Reads see each change at once. A null store is allowed (nothing is kept).
  class Transaction {
   public:
    explicit Transaction(PreferenceStore* store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

   private:
    PreferenceStore* store_;
  };

  // Told of the store's writes as they happen: `changed` after each change has been handed
  // to the file (or kept for it), `transaction` with true when a Transaction opens and false
  // once its changes are committed. The kill tests use them to stop the process at exact
  // points and to count kills that land inside a transaction.
  struct Observer {
    std::function<void(std::string_view key)> changed;
    std::function<void(bool open)> transaction;
  };
  void SetObserver(Observer observer) { observer_ = std::move(observer); }

  bool HasKey(std::string_view key) const;
  // Every key and value, in key order (a snapshot of the save).
  const std::map<std::string, PrefValue, std::less<>>& values() const { return values_; }
  // Sets a value of its own kind, as SetInt, SetFloat or SetString would.
  void Set(std::string_view key, const PrefValue& value) { Put(key, value); }
  void DeleteKey(std::string_view key);

  // How long the store waits between two tries of writes that failed, when no change comes.
  static constexpr std::chrono::seconds kRetryInterval{2};
  // Tries the writes that failed again once kRetryInterval has passed since the last try, so
  // that a session writes what it holds as soon as there is room, also while nothing changes
  // (the prefs system calls it every frame). Nothing when nothing waits.
  void RetryWhenDue();

  // True while changes reach the database file: false for an in-memory store, a store
  // that fell back to memory, and while writes are failing.
  bool persistent() const;

  // What the player is to be told about their progress (the title screen reads it).
  enum class Keeping {
    Saved,    // every change reaches the save, or nothing was meant to be kept (a test, a copy)
    NotKept,  // there is nowhere to keep it: progress lasts until the game closes
    NoRoom,   // the device is full: changes wait in memory and reach the save once there is room
    Failing,  // writes fail for another reason: changes wait in memory, retried with each change
  };
  Keeping keeping() const;
  // Said by the platform when it keeps nothing the game writes (a browser that refuses the
  // page its storage): the player is then told that progress will not be kept.
  void MarkNotKept() { notKept_ = true; }

 private:
  PreferenceStore();
  void Put(std::string_view key, PrefValue value);
  void Persist(const std::string& key);
  // Writes every key waiting for the file in one committed transaction; when that fails,
  // keeps them in the pending-changes file.
  void Flush();
  bool WriteUnsaved(std::string& error);
  // Writes the changes not in the file as a new pending record, when one is needed; false,
  // with why, when they cannot be kept there.
  bool KeepPending(std::string& why);
  // Applies the pending record beside the file when it is newer than `saved`, the last one
  // the file holds, marking its keys for the file; returns how many changes it held.
  std::size_t CarryPending(std::uint32_t saved);
  void PreparePending();
  bool WriteToDisk(const std::string& key, std::string& error);
  // Adds every readable row; returns why the file could not be read, empty on success.
  std::string LoadFrom(SqliteDatabase& db);
  // Opens the file again after it could not be written at start; true once it can be.
  bool Reconnect();
  void ReportUnreadable(const std::string& key, const PrefValue& value, const char* wanted) const;

  std::map<std::string, PrefValue, std::less<>> values_;
  std::unique_ptr<SqliteDatabase> db_;  // null when running in memory only
  std::filesystem::path filePath_;
  std::set<std::string, std::less<>> unsaved_;  // keys whose last change is not on disk yet
  bool failing_ = false;                        // a write failed; logged once per spell
  bool reconnect_ = false;                      // no file yet, but it may become writable (a full disk)
  bool notKept_ = false;                        // nothing of this run will outlive it
  bool noRoom_ = false;                         // the last failure was a full device
  mutable std::set<std::string, std::less<>> reported_;  // keys logged as unreadable
  int openTransactions_ = 0;                             // Transactions alive
  Observer observer_;
  std::unique_ptr<PendingChanges> pending_;  // where changes wait when the file cannot take them
  std::uint32_t lastSequence_ = 0;           // the newest pending record written or read
  std::uint32_t pendingSequence_ = 0;        // the pending record the next write saves; 0 none
  bool pendingCurrent_ = false;              // the last pending record holds every change
  std::chrono::steady_clock::time_point lastTry_{};
};

}  // namespace prefs
