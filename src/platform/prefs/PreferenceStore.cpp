#include "platform/prefs/PreferenceStore.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/NumberText.h"
#include "platform/prefs/DeviceRoom.h"
#include "platform/prefs/PrivateFiles.h"
#include "platform/prefs/SaveFileRescue.h"
#include "platform/prefs/SqliteDatabase.h"

namespace prefs {
namespace {

constexpr std::string_view kLog = "PREFS";

// What is at the save file's path when it is something SQLite cannot use as a file: a
// folder, a link to nothing or to a folder, a device or a pipe. Empty for a regular file
// (or a link to one) and for nothing at all.
std::string NotAFile(const std::filesystem::path& file) {
  std::error_code ec;
  const auto own = std::filesystem::symlink_status(file, ec);
  if (ec || own.type() == std::filesystem::file_type::not_found) return {};
  const auto target = std::filesystem::status(file, ec);
  if (target.type() == std::filesystem::file_type::regular) return {};
  if (own.type() == std::filesystem::file_type::symlink) {
    return target.type() == std::filesystem::file_type::not_found ? "a link to nothing is in its place"
                                                                  : "a link to something that is not a file";
  }
  return target.type() == std::filesystem::file_type::directory
             ? "a folder is in its place"
             : "something that is not a file is in its place";
}

bool Writable(const std::filesystem::path& path) {
  return access(path.c_str(), W_OK) == 0;
}

// The number a stored value says, if it says one: an int or a float as it is, a text that
// is a decimal number as a whole (a hand edit: "500"); never infinity or NaN.
std::optional<double> NumberIn(const PrefValue& value) {
  if (const int* i = std::get_if<int>(&value)) return *i;
  if (const float* f = std::get_if<float>(&value)) {
    if (!std::isfinite(*f)) return std::nullopt;
    return *f;
  }
  const std::string& text = std::get<std::string>(value);
  double number = 0;
  if (!engine::ParseDouble(text, number) || !std::isfinite(number)) return std::nullopt;
  return number;
}

const char* KindName(const PrefValue& value) {
  return std::holds_alternative<int>(value)     ? "an int"
         : std::holds_alternative<float>(value) ? "a float"
                                                : "a text";
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::~PreferenceStore() {
  // A last try for what is still waiting: there may be room by now.
  if (!unsaved_.empty() && openTransactions_ == 0) Flush();
}

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
  return std::unique_ptr<PreferenceStore>(new PreferenceStore());
}

std::unique_ptr<PreferenceStore> PreferenceStore::ReadCopy(const std::filesystem::path& saveDir) {
  auto store = InMemory();
  const std::filesystem::path file = saveDir / kFileName;
  std::error_code ec;
  if (saveDir.empty() || !std::filesystem::is_regular_file(file, ec)) return store;
  store->filePath_ = file;
  auto reader = SqliteDatabase::OpenReadOnly(file);
  std::string error = reader.error;
  if (reader.outcome == SqliteDatabase::Outcome::Ok) {
    error = store->LoadFrom(*reader.db);
    if (error.empty()) store->CarryPending(reader.db->pendingSaved());
    store->unsaved_.clear();  // a copy writes nothing
  }
  if (!error.empty()) {
    store->values_.clear();
    engine::Log::Error(kLog, "cannot read saved data " + file.string() + " (" + error +
                                 "); this session starts from an empty save and writes nothing");
  }
  return store;
}

// The names of `keys`, for a log line.
std::string Names(const std::vector<std::string>& keys) {
  std::string out;
  for (const auto& key : keys) {
    if (!out.empty()) out += ", ";
    out += key;
  }
  return out;
}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& saveDir,
                                                       const std::vector<KnownKey>& known) {
  auto store = InMemory();
  const std::filesystem::path file = saveDir / kFileName;
  store->filePath_ = file;

  // No folder: the game was told there is nowhere to save (and said so).
  store->notKept_ = true;
  if (saveDir.empty()) return store;
  std::error_code ec;
  CreatePrivateFolders(saveDir, ec);
  if (ec) {
    engine::Log::Error(kLog, "cannot create the save folder " + saveDir.string() + " (" + ec.message() +
                                 "); progress will not be kept after the game closes");
    return store;
  }

  std::string note;  // what happened before the file could be used, for the one log line
  const std::string notAFile = NotAFile(file);
  if (const std::string foreign = notAFile.empty() ? SqliteDatabase::ForeignDatabase(file) : "";
      !foreign.empty()) {
    // Never written into: a link is moved aside itself, the file it points to stays as it is.
    std::string moveError;
    const auto aside = SaveFileRescue::MoveAside(file, moveError, "not-ours");
    if (aside.empty()) {
      engine::Log::Error(kLog, "the file at the save's place " + file.string() +
                                   " is not a save of the game (" + foreign +
                                   ") and cannot be moved aside (" + moveError +
                                   "); it is left untouched and progress will not be kept");
      return store;
    }
    note = "the file at the save's place " + file.string() + " is not a save of the game (" + foreign +
           "); left it untouched as " + aside.filename().string() + " and started a new save";
  }
  SqliteDatabase::OpenResult opened;
  if (!notAFile.empty()) {
    opened.outcome = SqliteDatabase::Outcome::Corrupt;
    opened.error = notAFile;
  } else {
    opened = SqliteDatabase::OpenForWriting(file);
  }
  if (opened.outcome == SqliteDatabase::Outcome::Ok) {
    const std::string loadError = store->LoadFrom(*opened.db);
    if (!loadError.empty()) {
      opened.db.reset();
      opened.outcome = SqliteDatabase::Outcome::Corrupt;
      opened.error = loadError;
      store->values_.clear();
    }
  }
  std::map<std::string, PrefValue, std::less<>> salvaged;
  std::uint32_t pendingSaved = 0;  // the last pending record a damaged file held
  const bool damaged = opened.outcome == SqliteDatabase::Outcome::Corrupt;
  if (damaged) {
    // Every value of ours that still reads is carried over; the file keeps everything.
    std::vector<std::string> kept;
    std::vector<std::string> unreadable;
    if (notAFile.empty() && !known.empty()) {
      SqliteDatabase::Salvage(
          file, known,
          [&](const std::string& key, PrefValue value) {
            kept.push_back(key);
            salvaged.insert_or_assign(key, std::move(value));
          },
          unreadable, pendingSaved);
    }
    std::string moveError;
    const auto aside = SaveFileRescue::MoveAside(file, moveError);
    if (aside.empty()) {
      store->values_ = std::move(salvaged);
      engine::Log::Error(kLog, "saved data " + file.string() + " is damaged (" + opened.error +
                                   ") and cannot be moved aside (" + moveError +
                                   "); it is left untouched and progress will not be kept");
      return store;
    }
    note = "saved data " + file.string() + " was damaged (" + opened.error + "); kept it as " +
           aside.filename().string();
    if (kept.empty()) {
      note += " and started afresh";
    } else {
      note += ", carried over the ";
      note += std::to_string(kept.size());
      note += " value(s) that read (";
      note += Names(kept);
      note += ") and dropped ";
      if (unreadable.empty()) {
        note += "nothing else of the game's";
      } else {
        note += "the ";
        note += std::to_string(unreadable.size());
        note += " that did not (";
        note += Names(unreadable);
        note += ')';
      }
      note += "; all it held stays in ";
      note += aside.filename().string();
    }
    opened = SqliteDatabase::OpenForWriting(file);
  }
  if (opened.outcome == SqliteDatabase::Outcome::Ok) {
    MakeFilePrivate(file);
    store->notKept_ = false;
    if (!damaged) pendingSaved = opened.db->pendingSaved();
    store->db_ = std::move(opened.db);
    if (!note.empty()) engine::Log::Error(kLog, note);
    // The carried-over values, and the changes that were pending, reach the file together.
    for (const auto& entry : salvaged) store->unsaved_.insert(entry.first);
    if (!salvaged.empty()) store->values_ = std::move(salvaged);
    if (const std::size_t carried = store->CarryPending(pendingSaved); carried > 0) {
      engine::Log::Info(kLog, "carried " + std::to_string(carried) +
                                  " change(s) that an earlier session could not save (the device was "
                                  "full) from " +
                                  PendingChanges::PathFor(file).filename().string() + " into the save");
    }
    store->PreparePending();
    store->Flush();
    return store;
  }
  // The fresh file cannot be made either: what was carried over lasts for this run.
  store->values_ = std::move(salvaged);

  // The file cannot be written: read what it holds and leave it exactly as it is. Where the
  // folder and the file may be written (the disk is full, or failing for a while), every
  // change is kept for the file, and each one tries the file again.
  store->reconnect_ = Writable(saveDir) && (!std::filesystem::exists(file, ec) || Writable(file));
  store->notKept_ = !store->reconnect_;
  store->noRoom_ = opened.noRoom || ShortOfRoom(saveDir);
  std::string readNote = "nothing could be read from it";
  std::uint32_t saved = 0;
  bool read = false;
  if (std::filesystem::exists(file, ec)) {
    auto reader = SqliteDatabase::OpenReadOnly(file);
    if (reader.outcome == SqliteDatabase::Outcome::Ok && store->LoadFrom(*reader.db).empty()) {
      read = true;
      saved = reader.db->pendingSaved();
      readNote =
          reader.warning.empty() ? "its values are in use" : "its values are in use but " + reader.warning;
    }
  } else {
    read = true;
    readNote = "there was no saved data";
  }
  // What an earlier session kept beside the file is in use too, and waits for the file with
  // this session's changes.
  if (read) {
    if (const std::size_t carried = store->CarryPending(saved); carried > 0) {
      readNote += ", with ";
      readNote += std::to_string(carried);
      readNote += " change(s) an earlier session kept beside it";
    }
  }
  if (store->reconnect_) store->PreparePending();
  const char* outlook = !store->reconnect_
                            ? ", changes last until the game closes and the file is left untouched"
                        : store->pending_ != nullptr
                            ? ", changes are kept (also beside it, in its -pending file) and written once "
                              "the file can be written again, at a later launch if need be"
                            : ", changes are kept and written once the file can be written again (they "
                              "last until the game closes: there is no room to keep them beside it)";
  engine::Log::Error(kLog, (note.empty() ? "" : note + "; then ") + "cannot write saved data " +
                               file.string() + " (" + opened.error + "); " + readNote + outlook);
  return store;
}

std::string PreferenceStore::LoadFrom(SqliteDatabase& db) {
  int skipped = 0;
  std::string error;
  const auto outcome =
      db.ReadAll([this](std::string key,
                        PrefValue value) { values_.insert_or_assign(std::move(key), std::move(value)); },
                 skipped, error);
  if (outcome != SqliteDatabase::Outcome::Ok) return error;
  if (skipped > 0) {
    engine::Log::Error(kLog, "ignored " + std::to_string(skipped) +
                                 " saved value(s) that are not an int, a float or a text; their readers get "
                                 "their defaults");
  }
  return {};
}

int PreferenceStore::GetInt(std::string_view key, int def) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (const int* v = std::get_if<int>(&it->second)) return *v;
  const auto number = NumberIn(it->second);
  if (number && *number == std::trunc(*number) && *number >= std::numeric_limits<int>::min() &&
      *number <= std::numeric_limits<int>::max()) {
    return static_cast<int>(*number);
  }
  ReportUnreadable(it->first, it->second, "an int");
  return def;
}

float PreferenceStore::GetFloat(std::string_view key, float def) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (const float* v = std::get_if<float>(&it->second)) return *v;
  const auto number = NumberIn(it->second);
  if (number && std::abs(*number) <= static_cast<double>(std::numeric_limits<float>::max()))
    return static_cast<float>(*number);
  ReportUnreadable(it->first, it->second, "a float");
  return def;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view def) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::string(def);
  if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
  ReportUnreadable(it->first, it->second, "a text");
  return std::string(def);
}

void PreferenceStore::ReportUnreadable(const std::string& key, const PrefValue& value,
                                       const char* wanted) const {
  if (!reported_.insert(key).second) return;
  engine::Log::Warning(kLog, "saved value \"" + key + "\" is " + KindName(value) +
                                 " that cannot be read as " + wanted +
                                 "; its reader gets its default until the game writes it anew");
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  Put(key, value);
}
void PreferenceStore::SetFloat(std::string_view key, float value) {
  Put(key, value);
}
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  Put(key, std::string(value));
}

bool PreferenceStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  std::string name = it->first;
  values_.erase(it);
  reported_.erase(name);
  Persist(name);
}

void PreferenceStore::Put(std::string_view key, PrefValue value) {
  reported_.erase(std::string(key));
  auto it = values_.find(key);
  if (it == values_.end()) {
    it = values_.emplace(std::string(key), std::move(value)).first;
  } else {
    it->second = std::move(value);
  }
  Persist(it->first);
}

bool PreferenceStore::persistent() const {
  return db_ != nullptr && !failing_;
}

PreferenceStore::Keeping PreferenceStore::keeping() const {
  if (notKept_) return Keeping::NotKept;
  if (failing_ || (db_ == nullptr && reconnect_)) return noRoom_ ? Keeping::NoRoom : Keeping::Failing;
  return Keeping::Saved;
}

PreferenceStore::Transaction::Transaction(PreferenceStore* store) : store_(store) {
  if (store_ == nullptr) return;
  if (store_->openTransactions_++ == 0 && store_->observer_.transaction) store_->observer_.transaction(true);
}

PreferenceStore::Transaction::~Transaction() {
  if (store_ == nullptr || --store_->openTransactions_ > 0) return;
  store_->Flush();
  if (store_->observer_.transaction) store_->observer_.transaction(false);
}

void PreferenceStore::Persist(const std::string& key) {
  if (db_ != nullptr || reconnect_) {
    unsaved_.insert(key);
    pendingCurrent_ = false;
    if (openTransactions_ == 0) Flush();
  }
  if (observer_.changed) observer_.changed(key);
}

void PreferenceStore::RetryWhenDue() {
  if (unsaved_.empty() || openTransactions_ > 0) return;
  if (std::chrono::steady_clock::now() - lastTry_ < kRetryInterval) return;
  Flush();
}

void PreferenceStore::Flush() {
  if (unsaved_.empty()) return;
  lastTry_ = std::chrono::steady_clock::now();
  std::string why;
  if (db_ == nullptr && (!reconnect_ || !Reconnect())) {
    // Said at start; the changes wait beside the file as well as in memory.
    const bool hadPending = pending_ != nullptr;
    if (reconnect_ && !KeepPending(why) && hadPending) {
      engine::Log::Warning(kLog, "cannot keep the changes beside the saved data (" + why +
                                     "); they last until the game closes unless there is room before");
    }
    return;
  }
  // Keys whose earlier write failed go out again with this one, so a bad spell (a full
  // disk) loses nothing once writing works again; all of them in one transaction, so that
  // changes made together never reach the file one without the other.
  std::string error;
  bool written = WriteUnsaved(error);
  const std::filesystem::path dir = filePath_.parent_path();
  if (!written && db_->writeAhead() && (db_->failedForRoom() || ShortOfRoom(dir)) &&
      db_->UseRollbackJournal()) {
    // The device filled while the game runs: the write-ahead journal's room goes back to it.
    engine::Log::Info(kLog,
                      "the device is nearly full; the saved data now keeps a rollback journal, "
                      "which takes no room of its own between changes");
    written = WriteUnsaved(error);
  }
  if (!written) {
    noRoom_ = db_->failedForRoom() || ShortOfRoom(dir);
    const bool hadPending = pending_ != nullptr;
    const bool kept = KeepPending(why);
    if (!failing_) {
      std::string line = "cannot write saved data " + filePath_.string() + " (" + error + "); ";
      if (kept) {
        line += "changes are kept beside it in ";
        line += PendingChanges::PathFor(filePath_).filename().string();
        line += " and reach it once there is room, at a later launch if need be";
      } else {
        line += "changes last until the game closes (they cannot be kept beside it: ";
        line += why;
        line += ')';
      }
      engine::Log::Error(kLog, line + "; the game goes on and retries");
      failing_ = true;
    } else if (!kept && hadPending) {
      engine::Log::Warning(kLog, "cannot keep the changes beside the saved data (" + why +
                                     "); they last until the game closes unless there is room before");
    }
    return;
  }
  unsaved_.clear();
  pendingSequence_ = 0;
  if (failing_) {
    failing_ = false;
    engine::Log::Info(kLog, "saved data is written again; nothing was lost");
  }
}

bool PreferenceStore::WriteUnsaved(std::string& error) {
  bool written = db_->Begin(error);
  for (auto it = unsaved_.begin(); written && it != unsaved_.end(); ++it) written = WriteToDisk(*it, error);
  // The pending record these changes come from is saved with them, so that a later launch
  // never applies it over them again.
  if (written && pendingSequence_ > 0) written = db_->SetPendingSaved(pendingSequence_, error);
  if (written) written = db_->Commit(error);
  if (!written) db_->Rollback();
  return written;
}

bool PreferenceStore::KeepPending(std::string& why) {
  if (pendingCurrent_) return true;
  if (pending_ == nullptr) {
    why = "there is no room for the file that keeps them";
    return false;
  }
  if (lastSequence_ >= PendingChanges::kMaxSequence) {
    why = "its records are used up";
    return false;
  }
  PendingChanges::Record record;
  record.sequence = lastSequence_ + 1;
  for (const std::string& key : unsaved_) {
    const auto it = values_.find(key);
    record.changes.emplace_back(key,
                                it == values_.end() ? std::nullopt : std::optional<PrefValue>(it->second));
  }
  if (!pending_->Write(record, why)) {
    pending_.reset();  // tried once: a file that cannot be written is given up for this run
    return false;
  }
  lastSequence_ = pendingSequence_ = record.sequence;
  pendingCurrent_ = true;
  return true;
}

std::size_t PreferenceStore::CarryPending(std::uint32_t saved) {
  std::string problem;
  auto record = PendingChanges::Read(filePath_, problem);
  if (!problem.empty()) {
    // Where the save can be written the file is made anew; where it cannot (a full device)
    // its room is kept, and a record written over it reads again.
    std::string line = "the changes kept beside the saved data in " +
                       PendingChanges::PathFor(filePath_).string() + " cannot be read (" + problem +
                       "); they are ignored";
    if (db_ != nullptr) {
      std::error_code ec;
      std::filesystem::remove(PendingChanges::PathFor(filePath_), ec);
      line += " and the file is made anew";
    }
    engine::Log::Warning(kLog, line);
  }
  lastSequence_ = std::max(lastSequence_, saved);
  if (!record || record->sequence <= saved) return 0;
  lastSequence_ = std::max(lastSequence_, record->sequence);
  const bool onlyThese = unsaved_.empty();
  for (auto& [key, value] : record->changes) {
    if (value) {
      values_.insert_or_assign(key, std::move(*value));
    } else {
      values_.erase(key);
    }
    unsaved_.insert(key);
  }
  pendingSequence_ = record->sequence;
  pendingCurrent_ = onlyThese;  // the record on disk holds every change that waits
  return record->changes.size();
}

void PreferenceStore::PreparePending() {
  std::string error;
  pending_ = PendingChanges::Prepare(filePath_, error);
}

bool PreferenceStore::Reconnect() {
  auto opened = SqliteDatabase::OpenForWriting(filePath_);
  if (opened.outcome == SqliteDatabase::Outcome::Corrupt) {
    reconnect_ = false;
    notKept_ = true;
    engine::Log::Error(kLog, "saved data " + filePath_.string() + " can be written again but is damaged (" +
                                 opened.error + "); changes last until the game closes");
    return false;
  }
  if (opened.outcome != SqliteDatabase::Outcome::Ok) return false;
  // The file may hold values this run could not read at start; those it never changed
  // come from the file, the changed ones (in unsaved_) are written over it next.
  std::map<std::string, PrefValue, std::less<>> saved;
  int skipped = 0;
  std::string error;
  const auto outcome = opened.db->ReadAll(
      [&saved](std::string key, PrefValue value) {
        saved.insert_or_assign(std::move(key), std::move(value));
      },
      skipped, error);
  if (outcome != SqliteDatabase::Outcome::Ok) return false;
  for (auto& [name, value] : saved) {
    if (unsaved_.find(name) == unsaved_.end()) values_.insert_or_assign(name, std::move(value));
  }
  db_ = std::move(opened.db);
  reconnect_ = false;
  failing_ = true;  // so that the next successful write says that writing works again
  return true;
}

bool PreferenceStore::WriteToDisk(const std::string& key, std::string& error) {
  const auto it = values_.find(key);
  return it == values_.end() ? db_->Erase(key, error) : db_->Write(key, it->second, error);
}

}  // namespace prefs
