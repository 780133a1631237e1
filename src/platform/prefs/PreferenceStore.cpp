#include "platform/prefs/PreferenceStore.h"

#include <system_error>
#include <utility>

#include "platform/engine/core/Log.h"
#include "platform/prefs/SaveFileRescue.h"
#include "platform/prefs/SqliteDatabase.h"

namespace prefs {
namespace {

constexpr std::string_view kLog = "PREFS";

template <class T>
const T* Held(const std::map<std::string, PrefValue, std::less<>>& values, std::string_view key) {
  const auto it = values.find(key);
  return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

PreferenceStore::PreferenceStore() = default;
PreferenceStore::~PreferenceStore() = default;

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
  return std::unique_ptr<PreferenceStore>(new PreferenceStore());
}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& saveDir) {
  auto store = InMemory();
  const std::filesystem::path file = saveDir / kFileName;
  store->filePath_ = file;

  std::error_code ec;
  std::filesystem::create_directories(saveDir, ec);
  if (ec) {
    engine::Log::Error(kLog, "cannot create the save folder " + saveDir.string() + " (" + ec.message() +
                                 "); progress will not be kept after the game closes");
    return store;
  }

  std::string note;  // what happened before the file could be used, for the one log line
  auto opened = SqliteDatabase::OpenForWriting(file);
  if (opened.outcome == SqliteDatabase::Outcome::Ok) {
    const std::string loadError = store->LoadFrom(*opened.db);
    if (!loadError.empty()) {
      opened.db.reset();
      opened.outcome = SqliteDatabase::Outcome::Corrupt;
      opened.error = loadError;
      store->values_.clear();
    }
  }
  if (opened.outcome == SqliteDatabase::Outcome::Corrupt) {
    std::string moveError;
    const auto aside = SaveFileRescue::MoveAside(file, moveError);
    if (aside.empty()) {
      engine::Log::Error(kLog, "saved data " + file.string() + " is damaged (" + opened.error +
                                   ") and cannot be moved aside (" + moveError +
                                   "); it is left untouched and progress will not be kept");
      return store;
    }
    note = "saved data " + file.string() + " was damaged (" + opened.error + "); kept it as " +
           aside.filename().string() + " and started afresh";
    opened = SqliteDatabase::OpenForWriting(file);
  }
  if (opened.outcome == SqliteDatabase::Outcome::Ok) {
    store->db_ = std::move(opened.db);
    if (!note.empty()) engine::Log::Error(kLog, note);
    return store;
  }

  // The file cannot be written: read what it holds, then leave it exactly as it is.
  std::string readNote = "nothing could be read from it";
  if (std::filesystem::exists(file, ec)) {
    auto reader = SqliteDatabase::OpenReadOnly(file);
    if (reader.outcome == SqliteDatabase::Outcome::Ok && store->LoadFrom(*reader.db).empty()) {
      readNote = "its values are in use";
    }
  } else {
    readNote = "there was no saved data";
  }
  engine::Log::Error(kLog, (note.empty() ? "" : note + "; then ") + "cannot write saved data " +
                               file.string() + " (" + opened.error + "); " + readNote +
                               ", changes last until the game closes and the file is left untouched");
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
  const int* v = Held<int>(values_, key);
  return v != nullptr ? *v : def;
}

float PreferenceStore::GetFloat(std::string_view key, float def) const {
  const float* v = Held<float>(values_, key);
  return v != nullptr ? *v : def;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view def) const {
  const std::string* v = Held<std::string>(values_, key);
  return v != nullptr ? *v : std::string(def);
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
  Persist(name);
}

void PreferenceStore::Put(std::string_view key, PrefValue value) {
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

void PreferenceStore::Persist(const std::string& key) {
  if (db_ == nullptr) return;
  unsaved_.insert(key);
  // Keys whose earlier write failed go out again with this one, so a bad spell (a full
  // disk) loses nothing once writing works again.
  for (auto it = unsaved_.begin(); it != unsaved_.end();) {
    std::string error;
    if (!WriteToDisk(*it, error)) {
      if (!failing_) {
        engine::Log::Error(kLog, "cannot write saved data " + filePath_.string() + " (" + error +
                                     "); the game goes on and retries with the next change");
        failing_ = true;
      }
      return;
    }
    it = unsaved_.erase(it);
  }
  if (failing_) {
    failing_ = false;
    engine::Log::Info(kLog, "saved data is written again; nothing was lost");
  }
}

bool PreferenceStore::WriteToDisk(const std::string& key, std::string& error) {
  const auto it = values_.find(key);
  return it == values_.end() ? db_->Erase(key, error) : db_->Write(key, it->second, error);
}

}  // namespace prefs
