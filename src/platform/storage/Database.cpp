#include "platform/storage/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <new>

#include "platform/storage/Disk.h"

namespace {

constexpr const char* kTableNames[] = {"preferences", "journal"};
constexpr const char* kStartLog = "PRAGMA user_version = 1";  // Any write would do.
constexpr std::size_t kLongLogBytes = 4 << 20;

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

Prefs::Value ValueAt(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(row, column), INT_MIN, INT_MAX));
    case SQLITE_FLOAT: {
      constexpr double kLargest = std::numeric_limits<float>::max();
      return static_cast<float>(std::clamp(sqlite3_column_double(row, column), -kLargest, kLargest));
    }
    case SQLITE_NULL: return 0.f;  // How SQLite stores a NaN.
    default: return TextAt(row, column);
  }
}

int Bind(sqlite3_stmt* statement, int at, int value) { return sqlite3_bind_int(statement, at, value); }
int Bind(sqlite3_stmt* statement, int at, float value) { return sqlite3_bind_double(statement, at, value); }
int Bind(sqlite3_stmt* statement, int at, std::string_view text) {
  return sqlite3_bind_text64(statement, at, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

void Database::Close::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void Database::Close::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::string& path) {
  sqlite3* connection = nullptr;
  const int opened = sqlite3_open(path.c_str(), &connection);
  _connection.reset(connection);
  Check(opened);

  // The file is untrusted: it may run no code of its own, and stays untouched if it proves damaged.
  sqlite3_db_config(connection, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  sqlite3_db_config(connection, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  // Making the file and starting its log risk no data, so they need not wait for the disk. The check comes
  // first: turning a file of the older kind to a log rewrites its header.
  Execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = OFF;");
  if (const auto check = Prepare("PRAGMA quick_check(1)"); !Step(check) || TextAt(check.get(), 0) != "ok")
    throw Error("the file is damaged", false);
  Execute("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0");

  for (const Table table : {Preferences, Journal}) {
    const char* name = kTableNames[table];
    Execute(fmt::format("CREATE TABLE IF NOT EXISTS {} (key TEXT PRIMARY KEY, value) WITHOUT ROWID", name));
    _put[table] = Prepare(fmt::format("REPLACE INTO {} (key, value) VALUES (?, ?)", name));
    _erase[table] = Prepare(fmt::format("DELETE FROM {} WHERE key = ?", name));
  }
  TryExecute(kStartLog);

  // From here a commit only appends to the log. The disk is waited for when the log is emptied: in Tidy, or
  // at this limit if one scene lasts for very long.
  Execute("PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 4000; PRAGMA journal_size_limit = 0");
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void Database::Tidy() {
  const char* log = sqlite3_filename_wal(sqlite3_db_filename(_connection.get(), "main"));
  if (Disk::SizeOf(log) < kLongLogBytes) return;
  TryExecute("PRAGMA wal_checkpoint");
  TryExecute(kStartLog);
}

bool Database::IsReadOnly() const { return sqlite3_db_readonly(_connection.get(), "main") == 1; }

Database::Rows Database::Load(Table table) {
  Rows rows;
  const auto select = Prepare(fmt::format("SELECT key, value FROM {}", kTableNames[table]));
  while (Step(select)) rows[TextAt(select.get(), 0)] = ValueAt(select.get(), 1);
  return rows;
}

void Database::Transaction(const std::function<void()>& changes) {
  try {
    Execute("BEGIN");
    changes();
    Execute("COMMIT");
  } catch (const Error&) {
    TryExecute("ROLLBACK");
    throw;
  }
}

void Database::Put(Table table, std::string_view key, const Prefs::Value& value) {
  sqlite3_stmt* put = _put[table].get();
  Check(Bind(put, 1, key));
  Check(std::visit([&](const auto& held) { return Bind(put, 2, held); }, value));
  Step(_put[table]);
}

void Database::Erase(Table table, std::string_view key) {
  Check(Bind(_erase[table].get(), 1, key));
  Step(_erase[table]);
}

void Database::Check(int result) const {
  if (result == SQLITE_OK) return;
  const int reason = sqlite3_extended_errcode(_connection.get());
  // Memory that ran out says nothing of the file, which must not be taken for a damaged one.
  if (result == SQLITE_NOMEM || reason == SQLITE_IOERR_NOMEM) throw std::bad_alloc();
  throw Error(sqlite3_errmsg(_connection.get()),
              reason == SQLITE_FULL || reason == SQLITE_IOERR_WRITE || reason == SQLITE_IOERR_FSYNC);
}

void Database::Execute(const std::string& sql) {
  Check(sqlite3_exec(_connection.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

void Database::TryExecute(const char* sql) {
  sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr);
}

Database::Statement Database::Prepare(const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(_connection.get(), sql.c_str(), -1, &statement, nullptr));
  return Statement(statement);
}

bool Database::Step(const Statement& statement) {
  if (sqlite3_step(statement.get()) == SQLITE_ROW) return true;
  Check(sqlite3_reset(statement.get()));
  return false;
}
