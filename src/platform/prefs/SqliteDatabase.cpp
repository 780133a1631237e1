#include "platform/prefs/SqliteDatabase.h"

#include "platform/prefs/DeviceRoom.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>
#include <type_traits>

namespace prefs {
namespace {

// How long a write waits for another process holding the file (a second copy of the game)
// before it counts as failed. Short, because the wait stalls a frame.
constexpr int kBusyTimeoutMs = 50;

// Synchronous NORMAL: a commit is in the operating system's hands when the write returns,
// so killing the game never loses it; a power cut may roll back the last few commits but
// never corrupts the file. FULL would add an fsync (about 7 times the cost of a write) to
// guard against power cuts only.
constexpr const char* kSynchronous = "PRAGMA synchronous=NORMAL;";
// The write-ahead journal, where the device has room: the fastest commit, and readers never
// wait. It is folded back into the file every 64 pages (one write adds about one page) and
// cut back to nothing each time it starts over after a fold, so between folds it holds at
// most about 256 KiB and never keeps room it no longer needs.
constexpr const char* kWriteAheadPragmas = "PRAGMA wal_autocheckpoint=64; PRAGMA journal_size_limit=0;";
// The rollback journal, on a device short of room: it holds the original pages of the change
// being written (a few KiB: the game's table fits in a page or two) and is kept, emptied,
// between changes instead of being deleted, so the next change reuses its room. It is still
// crash-safe: a kill in the middle of a change leaves a journal that rolls the change back at
// the next open. Never more than 64 KiB is kept.
constexpr const char* kRollbackPragmas = "PRAGMA journal_size_limit=65536;";
constexpr const char* kRollbackMode = "persist";

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value;";
constexpr const char* kErase = "DELETE FROM prefs WHERE key = ?1;";
// What the schema holds under our table's name (names are case-insensitive in SQLite and
// shared by tables, views, indexes and triggers): "table", another type, or nothing.
constexpr const char* kSchemaType = "SELECT type FROM sqlite_schema WHERE lower(name) = 'prefs';";
constexpr const char* kCountUpToLimit = "SELECT count(*) FROM (SELECT 1 FROM prefs LIMIT ?1);";
constexpr const char* kSelectAll = "SELECT key, value FROM prefs;";
constexpr const char* kSelectOne = "SELECT value FROM prefs WHERE key = ?1;";
// Every name of the schema that is not SQLite's own.
constexpr const char* kSchemaNames =
    "SELECT name FROM sqlite_schema WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\';";
constexpr const char* kSqliteMagic = "SQLite format 3";
constexpr std::size_t kHeaderBytes = 100;
constexpr std::size_t kApplicationIdAt = 68;

SqliteDatabase::Outcome Classify(int code) {
  switch (code & 0xff) {
    case SQLITE_OK:
      return SqliteDatabase::Outcome::Ok;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    // A plain error from a file SQLite could open, with our fixed statements, is its
    // content: a schema format SQLite does not know, a schema text that does not parse.
    // So is running out of memory on a file of at most kMaxBytes: damaged sizes in it.
    case SQLITE_ERROR:
    case SQLITE_NOMEM:
      return SqliteDatabase::Outcome::Corrupt;
    default:
      return SqliteDatabase::Outcome::Unavailable;
  }
}

std::string Describe(sqlite3* db, int code) {
  const char* message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  return message != nullptr ? message : sqlite3_errstr(code);
}

// A file name as an SQLite URI path: the characters a URI gives meaning to are escaped.
std::string UriPath(const std::filesystem::path& file) {
  std::string out = "file:";
  for (char c : std::filesystem::absolute(file).string()) {
    if (c == '?' || c == '#' || c == '%') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      const auto byte = static_cast<unsigned char>(c);
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    } else {
      out += c;
    }
  }
  return out;
}

// Runs a statement without parameters and hands the first column of its first row, if any.
int ExecFirst(sqlite3* db, const char* sql, std::string* first) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW && first != nullptr) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    *first = text != nullptr ? text : "";
  }
  const int finalRc = sqlite3_finalize(statement);
  if (rc == SQLITE_ROW || rc == SQLITE_DONE) return finalRc;
  return rc;
}

// The result of SQLite's quick check as one line: "ok", or its first problem and how many
// more it found (the full report runs to many lines).
int QuickCheck(sqlite3* db, std::string& summary) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check;", -1, &statement, nullptr);
  if (rc != SQLITE_OK) return rc;
  int problems = 0;
  summary.clear();
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    std::string_view rest = text != nullptr ? text : "";
    // A row may itself hold several lines; each line is one problem.
    while (!rest.empty()) {
      const std::size_t end = std::min(rest.find('\n'), rest.size());
      const std::string_view line = rest.substr(0, end);
      rest.remove_prefix(std::min(end + 1, rest.size()));
      if (line.empty() || line == "ok") continue;
      if (problems++ == 0) summary = std::string(line);
    }
  }
  const int finalRc = sqlite3_finalize(statement);
  if (rc != SQLITE_DONE) return rc;
  if (problems == 0) {
    summary = "ok";
  } else if (problems > 1) {
    summary += " (and " + std::to_string(problems - 1) + " more problems)";
  }
  return finalRc;
}

// The bytes on disk that opening the file would read: the file and its journal.
std::uintmax_t BytesOnDisk(const std::filesystem::path& file) {
  std::error_code ec;
  std::uintmax_t total = 0;
  for (const auto& part : {file, std::filesystem::path(file.string() + "-wal")}) {
    const auto size = std::filesystem::file_size(part, ec);
    if (!ec) total += size;
  }
  return total;
}

// The value of a salvaged row when it is of the kind its readers expect, as the store keeps it.
std::optional<PrefValue> AsKind(sqlite3_stmt* row, PrefKind kind) {
  const int type = sqlite3_column_type(row, 0);
  if (kind == PrefKind::Int && type == SQLITE_INTEGER) {
    const sqlite3_int64 v = sqlite3_column_int64(row, 0);
    if (v >= INT_MIN && v <= INT_MAX) return PrefValue(static_cast<int>(v));
  } else if (kind == PrefKind::Float && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
    const double v = sqlite3_column_double(row, 0);
    if (std::isfinite(v) && std::abs(v) <= static_cast<double>(std::numeric_limits<float>::max()))
      return PrefValue(static_cast<float>(v));
  } else if (kind == PrefKind::Text && type == SQLITE_TEXT) {
    const int bytes = sqlite3_column_bytes(row, 0);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    if (text != nullptr && bytes <= SqliteDatabase::kMaxSalvagedText)
      return PrefValue(std::string(text, static_cast<std::size_t>(bytes)));
  }
  return std::nullopt;
}

}  // namespace

std::string SqliteDatabase::ForeignDatabase(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  char header[kHeaderBytes] = {};
  // The magic is 15 letters and a NUL; the header holds no NUL anywhere else it must.
  const std::string_view magic(kSqliteMagic, std::char_traits<char>::length(kSqliteMagic) + 1);
  if (!in.read(header, sizeof header) || std::string_view(header, magic.size()) != magic) return {};
  std::uint32_t id = 0;
  for (std::size_t i = 0; i < 4; ++i)
    id = (id << 8) | static_cast<unsigned char>(header[kApplicationIdAt + i]);
  if (id == static_cast<std::uint32_t>(kApplicationId)) return {};
  if (id != 0) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(id));
    std::string why = "it is the database of another program (application id 0x";
    why += hex;
    why += ')';
    return why;
  }
  // No mark: ours from an earlier version only if our table is all it holds. Immutable: no
  // lock, no journal read or made, nothing written beside the file.
  OpenResult opened = Open(UriPath(file) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  if (opened.outcome != Outcome::Ok) return {};
  sqlite3_stmt* statement = nullptr;
  std::string other;
  if (sqlite3_prepare_v2(opened.db->db_, kSchemaNames, -1, &statement, nullptr) == SQLITE_OK) {
    while (other.empty() && sqlite3_step(statement) == SQLITE_ROW) {
      const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      std::string lower = name != nullptr ? name : "";
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (lower != "prefs") other = name != nullptr ? name : "";
    }
  }
  sqlite3_finalize(statement);
  if (other.empty()) return {};
  std::string why = "it is the database of another program (it holds \"";
  why += other.substr(0, 40);
  why += "\")";
  return why;
}

void SqliteDatabase::Salvage(const std::filesystem::path& file, const std::vector<KnownKey>& known,
                             const std::function<void(const std::string&, PrefValue)>& kept,
                             std::vector<std::string>& unreadable, std::uint32_t& pendingSaved) {
  pendingSaved = 0;
  // With its journal where SQLite can read it, else the main file alone.
  OpenResult opened = Open(UriPath(file) + "?mode=ro", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  sqlite3_stmt* statement = nullptr;
  if (opened.outcome == Outcome::Ok &&
      sqlite3_prepare_v2(opened.db->db_, kSelectOne, -1, &statement, nullptr) != SQLITE_OK) {
    opened = Open(UriPath(file) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    if (opened.outcome == Outcome::Ok)
      sqlite3_prepare_v2(opened.db->db_, kSelectOne, -1, &statement, nullptr);
  }
  if (statement == nullptr) return;
  pendingSaved = opened.db->pendingSaved();
  for (const KnownKey& key : known) {
    sqlite3_bind_text(statement, 1, key.name.data(), static_cast<int>(key.name.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
      if (auto value = AsKind(statement, key.kind)) {
        kept(key.name, std::move(*value));
      } else {
        unreadable.push_back(key.name);
      }
    } else if (rc != SQLITE_DONE) {
      unreadable.push_back(key.name);  // the key's page is damaged
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
  sqlite3_finalize(statement);
}

// The connection, if any, is closed by its owner; this only says what went wrong.
SqliteDatabase::OpenResult SqliteDatabase::Fail(sqlite3* db, int code, const std::string& what) {
  OpenResult result;
  result.outcome = Classify(code) == Outcome::Corrupt ? Outcome::Corrupt : Outcome::Unavailable;
  result.readOnly = (code & 0xff) == SQLITE_READONLY;
  result.noRoom = (code & 0xff) == SQLITE_FULL;
  result.error = what + ": " + Describe(db, code);
  return result;
}

SqliteDatabase::OpenResult SqliteDatabase::Open(const std::string& name, int flags) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    OpenResult result = Fail(db, rc, "cannot open the file");
    sqlite3_close_v2(db);
    return result;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  OpenResult result;
  result.db.reset(new SqliteDatabase(db));
  result.outcome = Outcome::Ok;
  return result;
}

SqliteDatabase::OpenResult SqliteDatabase::TooLarge(const std::filesystem::path& file) {
  OpenResult result;
  const std::uintmax_t bytes = BytesOnDisk(file);
  if (bytes > kMaxBytes) {
    result.outcome = Outcome::Corrupt;
    result.error = "the file holds " + std::to_string(bytes) + " bytes, more than the game ever writes";
  } else {
    result.outcome = Outcome::Ok;
  }
  return result;
}

SqliteDatabase::OpenResult SqliteDatabase::OpenForWriting(const std::filesystem::path& file) {
  OpenResult result = OpenForWritingAsIs(file);
  // SQLite refuses to write a file whose header names a write version it does not know; in
  // a folder and a file we may write, that header is damaged, not the file system.
  const bool refused = result.outcome == Outcome::Unavailable && result.readOnly;
  if (!refused || access(file.c_str(), W_OK) != 0 || access(file.parent_path().c_str(), W_OK) != 0)
    return result;
  OpenResult damaged;
  damaged.outcome = Outcome::Corrupt;
  damaged.error = "its header does not let the file be written";
  return damaged;
}

SqliteDatabase::OpenResult SqliteDatabase::OpenForWritingAsIs(const std::filesystem::path& file) {
  if (OpenResult big = TooLarge(file); big.outcome != Outcome::Ok) return big;
  OpenResult opened = Open(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (opened.outcome != Outcome::Ok) return opened;
  sqlite3* db = opened.db->db_;
  if (sqlite3_db_readonly(db, "main") == 1) {
    OpenResult result;
    result.error = "the file is read-only";
    result.readOnly = true;
    return result;
  }
  // Everything that only reads comes first, so a file found damaged is moved aside exactly
  // as it was found.
  std::string check;
  int rc = QuickCheck(db, check);
  if (rc != SQLITE_OK) return Fail(db, rc, "cannot use the file");
  if (check != "ok") {
    OpenResult result;
    result.outcome = Outcome::Corrupt;
    result.error = "integrity check failed: " + check;
    return result;
  }
  std::string type;
  rc = ExecFirst(db, kSchemaType, &type);
  if (rc != SQLITE_OK) return Fail(db, rc, "cannot use the file");
  if (!type.empty() && type != "table") {
    OpenResult result;
    result.outcome = Outcome::Corrupt;
    result.error = "a " + type + " holds the name of the preference table";
    return result;
  }
  const bool hasTable = !type.empty();
  if (hasTable && !opened.db->PrepareStatements(rc)) {
    // Our table is there but not in our layout (edited by hand): unusable as it stands.
    OpenResult result = Fail(db, rc, "unexpected table layout");
    result.outcome = Outcome::Corrupt;
    return result;
  }
  if (hasTable) {
    int values = 0;
    rc = opened.db->CountValues(values);
    if (rc != SQLITE_OK) return Fail(db, rc, "cannot use the file");
    if (values > kMaxValues) {
      OpenResult result;
      result.outcome = Outcome::Corrupt;
      result.error =
          "more than " + std::to_string(kMaxValues) + " saved values, far more than the game writes";
      return result;
    }
  }

  // A write-ahead journal where there is room for it, else (or where SQLite cannot keep one)
  // the rollback journal.
  std::string mode;
  if (!ShortOfRoom(file.parent_path())) {
    rc = ExecFirst(db, "PRAGMA journal_mode=WAL;", &mode);
    if (rc != SQLITE_OK) return Fail(db, rc, "cannot use the file");
  }
  opened.db->writeAhead_ = mode == "wal";
  if (!opened.db->writeAhead_) {
    std::string pragma = "PRAGMA journal_mode=";
    pragma += kRollbackMode;
    pragma += ';';
    rc = ExecFirst(db, pragma.c_str(), &mode);
    if (rc != SQLITE_OK) return Fail(db, rc, "cannot use the file");
    if (mode != kRollbackMode) {
      OpenResult result;
      result.error = "cannot keep a journal beside the file";
      return result;
    }
  }
  rc = sqlite3_exec(db, kSynchronous, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK)
    rc = sqlite3_exec(db, opened.db->writeAhead_ ? kWriteAheadPragmas : kRollbackPragmas, nullptr, nullptr,
                      nullptr);
  if (rc == SQLITE_OK && !hasTable) rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
  // Marked as ours, also a save of an earlier version that had no mark yet.
  std::string id;
  if (rc == SQLITE_OK) rc = ExecFirst(db, "PRAGMA application_id;", &id);
  if (rc == SQLITE_OK && id != std::to_string(kApplicationId)) {
    std::string mark = "PRAGMA application_id=";
    mark += std::to_string(kApplicationId);
    mark += ';';
    rc = sqlite3_exec(db, mark.c_str(), nullptr, nullptr, nullptr);
  }
  if (rc != SQLITE_OK) return Fail(db, rc, "cannot prepare the file");
  if (!hasTable && !opened.db->PrepareStatements(rc)) return Fail(db, rc, "cannot prepare the file");
  return opened;
}

int SqliteDatabase::CountValues(int& values) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db_, kCountUpToLimit, -1, &statement, nullptr);
  if (rc != SQLITE_OK) return rc;
  sqlite3_bind_int(statement, 1, kMaxValues + 1);
  rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW) values = sqlite3_column_int(statement, 0);
  const int finalRc = sqlite3_finalize(statement);
  return rc == SQLITE_ROW ? finalRc : rc;
}

bool SqliteDatabase::PrepareStatements(int& rc) {
  rc = sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_prepare_v3(db_, kErase, -1, SQLITE_PREPARE_PERSISTENT, &erase_, nullptr);
  return rc == SQLITE_OK;
}

SqliteDatabase::OpenResult SqliteDatabase::OpenReadOnly(const std::filesystem::path& file) {
  if (OpenResult big = TooLarge(file); big.outcome != Outcome::Ok) return big;
  // mode=ro sees changes waiting in the write-ahead journal, but needs the journal's index
  // file, which it cannot create in a read-only place. Then the file and its journal are
  // read from a copy in the temporary folder; immutable, the last resort, reads the main
  // file alone and misses whatever only the journal holds.
  OpenResult opened = OpenReadOnlyAt(file, "?mode=ro");
  if (opened.outcome != Outcome::Unavailable) return opened;
  std::error_code ec;
  const std::filesystem::path journal(file.string() + "-wal");
  const bool journalHasChanges = std::filesystem::file_size(journal, ec) > 0 && !ec;
  if (journalHasChanges) {
    auto copy = ScratchCopy::Make(file);
    if (copy) {
      opened = OpenReadOnlyAt(copy->file(), "?mode=ro");
      if (opened.outcome == Outcome::Ok) {
        opened.db->scratch_ = std::move(copy);
        return opened;
      }
    }
  }
  opened = OpenReadOnlyAt(file, "?immutable=1");
  if (opened.outcome == Outcome::Ok && journalHasChanges)
    opened.warning = "the latest changes, still in its journal, could not be read";
  return opened;
}

SqliteDatabase::OpenResult SqliteDatabase::OpenReadOnlyAt(const std::filesystem::path& file,
                                                          const char* query) {
  OpenResult opened = Open(UriPath(file) + query, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  if (opened.outcome != Outcome::Ok) return opened;
  std::string check;
  const int rc = QuickCheck(opened.db->db_, check);
  if (rc == SQLITE_OK && check == "ok") return opened;
  opened.db.reset();
  if (Classify(rc) == Outcome::Corrupt || rc == SQLITE_OK) {
    opened.outcome = Outcome::Corrupt;
    opened.error = rc == SQLITE_OK ? "integrity check failed: " + check : "the file is damaged";
  } else {
    opened.outcome = Outcome::Unavailable;
    opened.error = "cannot read the file: " + std::string(sqlite3_errstr(rc));
  }
  return opened;
}

SqliteDatabase::~SqliteDatabase() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  sqlite3_close_v2(db_);  // before the scratch copy, if any, is removed
}

SqliteDatabase::Outcome SqliteDatabase::ReadAll(const std::function<void(std::string, PrefValue)>& row,
                                                int& skipped, std::string& error) {
  skipped = 0;
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db_, kSelectAll, -1, &statement, nullptr);
  while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    std::string key(keyText != nullptr ? keyText : "",
                    static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
    switch (sqlite3_column_type(statement, 1)) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 v = sqlite3_column_int64(statement, 1);
        if (v < INT_MIN || v > INT_MAX) {
          ++skipped;
        } else {
          row(std::move(key), static_cast<int>(v));
        }
        break;
      }
      case SQLITE_FLOAT: {
        const double v = sqlite3_column_double(statement, 1);
        if (std::isfinite(v) && std::abs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
          ++skipped;
        } else {
          row(std::move(key), static_cast<float>(v));
        }
        break;
      }
      case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        row(std::move(key), std::string(text != nullptr ? text : "",
                                        static_cast<std::size_t>(sqlite3_column_bytes(statement, 1))));
        break;
      }
      case SQLITE_NULL:  // SQLite keeps a float NaN as NULL
        row(std::move(key), std::numeric_limits<float>::quiet_NaN());
        break;
      default:
        ++skipped;
        break;
    }
    rc = SQLITE_OK;
  }
  if (rc == SQLITE_DONE) rc = SQLITE_OK;
  if (rc != SQLITE_OK) error = "cannot read the saved values: " + Describe(db_, rc);
  sqlite3_finalize(statement);
  return Classify(rc);
}

bool SqliteDatabase::Run(sqlite3_stmt* statement, std::string& error) {
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (rc == SQLITE_DONE) return true;
  Failed(rc, error);
  // Some errors leave the statement's transaction open; end it so the next write starts clean.
  if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
  return false;
}

bool SqliteDatabase::Failed(int code, std::string& error) {
  error = Describe(db_, code);
  failedForRoom_ = (code & 0xff) == SQLITE_FULL;
  return false;
}

bool SqliteDatabase::Write(std::string_view key, const PrefValue& value, std::string& error) {
  assert(upsert_ != nullptr && "Write on a database opened for reading");
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int>) {
          sqlite3_bind_int(upsert_, 2, v);
        } else if constexpr (std::is_same_v<T, float>) {
          sqlite3_bind_double(upsert_, 2, static_cast<double>(v));
        } else {
          sqlite3_bind_text(upsert_, 2, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
        }
      },
      value);
  return Run(upsert_, error);
}

bool SqliteDatabase::Begin(std::string& error) {
  // Takes the write lock at once, so the commit cannot fail for another writer's sake.
  const int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
  return rc == SQLITE_OK || Failed(rc, error);
}

bool SqliteDatabase::Commit(std::string& error) {
  const int rc = sqlite3_exec(db_, "COMMIT;", nullptr, nullptr, nullptr);
  return rc == SQLITE_OK || Failed(rc, error);
}

bool SqliteDatabase::UseRollbackJournal() {
  if (!writeAhead_ || sqlite3_get_autocommit(db_) == 0) return false;
  // The fold writes the journal's pages into the file and cuts the journal to nothing; the
  // change of journal then removes it and its index.
  sqlite3_exec(db_, "PRAGMA wal_checkpoint(TRUNCATE);", nullptr, nullptr, nullptr);
  std::string pragma = "PRAGMA journal_mode=";
  pragma += kRollbackMode;
  pragma += ';';
  std::string mode;
  if (ExecFirst(db_, pragma.c_str(), &mode) != SQLITE_OK || mode != kRollbackMode) return false;
  writeAhead_ = false;
  sqlite3_exec(db_, kRollbackPragmas, nullptr, nullptr, nullptr);
  return true;
}

std::uint32_t SqliteDatabase::pendingSaved() {
  std::string text;
  if (ExecFirst(db_, "PRAGMA user_version;", &text) != SQLITE_OK) return 0;
  std::uint32_t sequence = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), sequence);
  return ec == std::errc() && end == text.data() + text.size() ? sequence : 0;
}

bool SqliteDatabase::SetPendingSaved(std::uint32_t sequence, std::string& error) {
  // A number of our own: digits only.
  std::string pragma = "PRAGMA user_version=";
  pragma += std::to_string(sequence);
  pragma += ';';
  const int rc = sqlite3_exec(db_, pragma.c_str(), nullptr, nullptr, nullptr);
  return rc == SQLITE_OK || Failed(rc, error);
}

void SqliteDatabase::Rollback() {
  if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
}

bool SqliteDatabase::Erase(std::string_view key, std::string& error) {
  assert(erase_ != nullptr && "Erase on a database opened for reading");
  sqlite3_bind_text(erase_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  return Run(erase_, error);
}

}  // namespace prefs
