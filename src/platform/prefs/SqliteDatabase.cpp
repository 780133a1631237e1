#include "platform/prefs/SqliteDatabase.h"

#include <sqlite3.h>

#include <cassert>
#include <climits>
#include <limits>
#include <type_traits>

namespace prefs {
namespace {

// How long a write waits for another process holding the file (a second copy of the game)
// before it counts as failed. Short, because the wait stalls a frame.
constexpr int kBusyTimeoutMs = 50;

// Synchronous NORMAL in WAL mode: a commit is in the operating system's hands when the
// write returns, so killing the game never loses it; a power cut may roll back the last
// few commits but never corrupts the file. FULL would add an fsync (about 7 times the cost
// of a write) to guard against power cuts only.
//
// The journal is folded back into the file every 64 pages (one write adds about one page)
// and kept at most 256 KiB on disk, instead of SQLite's default of about 4 MiB: the store
// itself is a few KiB, and the fold costs one sync every few dozen writes.
constexpr const char* kPragmas =
    "PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=64; PRAGMA journal_size_limit=262144;";

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value;";
constexpr const char* kErase = "DELETE FROM prefs WHERE key = ?1;";
constexpr const char* kHasTable =
    "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs';";
constexpr const char* kSelectAll = "SELECT key, value FROM prefs;";

SqliteDatabase::Outcome Classify(int code) {
  switch (code & 0xff) {
    case SQLITE_OK:
      return SqliteDatabase::Outcome::Ok;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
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

}  // namespace

// The connection, if any, is closed by its owner; this only says what went wrong.
SqliteDatabase::OpenResult SqliteDatabase::Fail(sqlite3* db, int code, const std::string& what) {
  OpenResult result;
  result.outcome = Classify(code) == Outcome::Corrupt ? Outcome::Corrupt : Outcome::Unavailable;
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

SqliteDatabase::OpenResult SqliteDatabase::OpenForWriting(const std::filesystem::path& file) {
  OpenResult opened = Open(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (opened.outcome != Outcome::Ok) return opened;
  sqlite3* db = opened.db->db_;
  if (sqlite3_db_readonly(db, "main") == 1) {
    OpenResult result;
    result.error = "the file is read-only";
    return result;
  }
  // Everything that only reads comes first, so a file found damaged is moved aside exactly
  // as it was found.
  std::string check;
  int rc = ExecFirst(db, "PRAGMA quick_check;", &check);
  if (rc != SQLITE_OK) return Fail(db, rc, "cannot read the file");
  if (check != "ok") {
    OpenResult result;
    result.outcome = Outcome::Corrupt;
    result.error = "integrity check failed: " + check;
    return result;
  }
  std::string tables;
  rc = ExecFirst(db, kHasTable, &tables);
  if (rc != SQLITE_OK) return Fail(db, rc, "cannot read the file");
  const bool hasTable = tables != "0";
  if (hasTable && !opened.db->PrepareStatements(rc)) {
    // Our table is there but not in our layout (edited by hand): unusable as it stands.
    OpenResult result = Fail(db, rc, "unexpected table layout");
    result.outcome = Outcome::Corrupt;
    return result;
  }

  std::string mode;
  rc = ExecFirst(db, "PRAGMA journal_mode=WAL;", &mode);
  if (rc != SQLITE_OK) return Fail(db, rc, "cannot use the file");
  if (mode != "wal") {
    OpenResult result;
    result.error = "cannot keep a write-ahead journal beside the file";
    return result;
  }
  rc = sqlite3_exec(db, kPragmas, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK && !hasTable) rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return Fail(db, rc, "cannot prepare the file");
  if (!hasTable && !opened.db->PrepareStatements(rc)) return Fail(db, rc, "cannot prepare the file");
  return opened;
}

bool SqliteDatabase::PrepareStatements(int& rc) {
  rc = sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_prepare_v3(db_, kErase, -1, SQLITE_PREPARE_PERSISTENT, &erase_, nullptr);
  return rc == SQLITE_OK;
}

SqliteDatabase::OpenResult SqliteDatabase::OpenReadOnly(const std::filesystem::path& file) {
  // mode=ro still sees changes waiting in the write-ahead journal, but needs to create its
  // index file when that is missing; immutable reads the main file alone and creates nothing.
  for (const char* query : {"?mode=ro", "?immutable=1"}) {
    OpenResult opened = Open(UriPath(file) + query, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    if (opened.outcome != Outcome::Ok) continue;
    std::string check;
    const int rc = ExecFirst(opened.db->db_, "PRAGMA quick_check;", &check);
    if (rc == SQLITE_OK && check == "ok") return opened;
    opened.outcome =
        Classify(rc) == Outcome::Corrupt || rc == SQLITE_OK ? Outcome::Corrupt : Outcome::Unavailable;
    if (opened.outcome == Outcome::Corrupt) {
      opened.error = "the file is damaged";
      opened.db.reset();
      return opened;
    }
  }
  OpenResult result;
  result.error = "cannot read the file";
  return result;
}

SqliteDatabase::~SqliteDatabase() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  sqlite3_close_v2(db_);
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
      case SQLITE_FLOAT:
        row(std::move(key), static_cast<float>(sqlite3_column_double(statement, 1)));
        break;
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
  error = Describe(db_, rc);
  // Some errors leave the statement's transaction open; end it so the next write starts clean.
  if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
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

bool SqliteDatabase::Erase(std::string_view key, std::string& error) {
  assert(erase_ != nullptr && "Erase on a database opened for reading");
  sqlite3_bind_text(erase_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  return Run(erase_, error);
}

}  // namespace prefs
