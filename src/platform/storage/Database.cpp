#include "platform/storage/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <limits>
#include <new>

#include "platform/storage/Disk.h"
#include "platform/storage/LongPathVfs.h"

namespace {

constexpr const char* kTableNames[] = {"preferences", "journal"};
constexpr const char* kStartLog = "PRAGMA user_version = 1";  // Any write would do.
// Long enough for a few commits. Emptying it waits for the disk, so a frame never does: see Store.
constexpr std::size_t kLongLogBytes = 64 << 10;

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

// Only the results that the system gives count as the machine's; any other is what the file holds. `error`
// may be left from an earlier call, so that it decides only among the disk's own.
Database::Cause CauseOf(int reason, int error) {
  switch (reason & 0xff) {
    case SQLITE_FULL: return Database::Cause::Writing;
    case SQLITE_IOERR:
      switch (reason) {
        case SQLITE_IOERR_WRITE:
        case SQLITE_IOERR_FSYNC:
        case SQLITE_IOERR_DIR_FSYNC:
        case SQLITE_IOERR_TRUNCATE: return Database::Cause::Writing;
      }
      [[fallthrough]];
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOLFS:
    case SQLITE_PROTOCOL: {
      const bool noRoom = error == ENOSPC || error == EDQUOT || error == EFBIG;
      return noRoom ? Database::Cause::Writing : Database::Cause::Opening;
    }
    default: return Database::Cause::Damage;
  }
}

// SQLite would make a new file readable by all, and its log takes the file's mode, so both become the
// owner's here, a store of older versions too. Something else in the file's place is damage.
void KeepToOwner(const std::string& path, bool create) {
  const int file = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | (create ? O_CREAT : 0), 0600);
  if (file < 0) {
    if (errno == ENOENT && !create) return;
    if (errno == ENOMEM) throw std::bad_alloc();
    const auto cause = errno == EISDIR ? Database::Cause::Damage : CauseOf(SQLITE_CANTOPEN, errno);
    throw Database::Error(std::strerror(errno), cause, errno);
  }
  struct stat info;
  const bool isFile = fstat(file, &info) == 0 && S_ISREG(info.st_mode);
  if (isFile) fchmod(file, 0600);
  close(file);
  if (!isFile) throw Database::Error("it is not a file", Database::Cause::Damage);
}

// The quick check reports a page that SQLite itself could not get, for want of memory or from the machine, as
// a row like those of damage: "Page 150: unable to get the page. error code=7", or "failed to get page 261"
// without the code. Gives that code, kNoCode, or SQLITE_OK for a row that describes the file.
constexpr int kNoCode = -1;
int FailureIn(std::string_view report) {
  constexpr std::string_view kWithCode = "unable to get the page. error code=",
                             kWithout = "failed to get page ";
  if (const auto at = report.find(kWithCode); at != report.npos) {
    int code = kNoCode;
    std::from_chars(report.data() + at + kWithCode.size(), report.data() + report.size(), code);
    return code;
  }
  return report.find(kWithout) != report.npos ? kNoCode : SQLITE_OK;
}

// Reads the whole file, to learn whether the machine lets it be read: 0, or the system's error number.
int ReadError(const char* path) {
  const int file = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (file < 0) return errno == ENOENT ? 0 : errno;
  char buffer[4096];
  ssize_t count;
  while ((count = read(file, buffer, sizeof buffer)) > 0) {
  }
  const int error = count < 0 ? errno : 0;
  close(file);
  return error;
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
  KeepToOwner(path, true);
  KeepToOwner(path + "-wal", false);
  // A name that begins with "file:" is a plain path too.
  const std::string plain = path.starts_with('/') ? path : "./" + path;
  sqlite3* connection = nullptr;
  const int opened = sqlite3_open_v2(plain.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                     LongPathVfs::Name());
  _connection.reset(connection);
  Check(opened);

  // The file is untrusted: it may run no code of its own, and stays untouched if it proves damaged.
  sqlite3_db_config(connection, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  sqlite3_db_config(connection, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  // Making the file and starting its log risk no data, so they need not wait for the disk. The check comes
  // first: turning a file of the older kind to a log rewrites its header.
  Execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = OFF;");
  CheckFile();
  // So is a whole file whose tables are not of the store's shape, which would fail only once it holds a log.
  for (const char* name : kTableNames) {
    const auto found =
        Prepare(fmt::format("SELECT 1 FROM sqlite_schema WHERE name = '{}' COLLATE NOCASE", name));
    if (Step(found)) Prepare(fmt::format("SELECT key, value FROM {}", name));
  }
  Execute("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0");

  for (const Table table : {Preferences, Journal}) {
    const char* name = kTableNames[table];
    Execute(fmt::format("CREATE TABLE IF NOT EXISTS {} (key TEXT PRIMARY KEY, value) WITHOUT ROWID", name));
    _put[table] = Prepare(fmt::format("REPLACE INTO {} (key, value) VALUES (?, ?)", name));
    _erase[table] = Prepare(fmt::format("DELETE FROM {} WHERE key = ?", name));
  }
  TryExecute(kStartLog);

  // From here a commit only appends to the log. The disk is waited for when the log is emptied: in Tidy, or
  // at this limit if the log is never emptied otherwise.
  Execute("PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 4000; PRAGMA journal_size_limit = 0");
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

// Only what the file holds is damage: a check that SQLite's own failure cut short says what that failure was.
void Database::CheckFile() {
  const auto check = Prepare("PRAGMA quick_check(1)");
  if (!Step(check)) throw Error("the file is damaged", Cause::Damage);
  const std::string report = TextAt(check.get(), 0);
  CheckMemory();
  if (report == "ok") return;
  const int failure = FailureIn(report);
  if (failure == SQLITE_OK) throw Error("the file is damaged", Cause::Damage);
  // The machine says why, if it refuses a read. Otherwise a page that SQLite could not get without saying why
  // was refused memory: the check has found the page in the file.
  const char* path = sqlite3_db_filename(_connection.get(), "main");
  for (const char* file : {path, sqlite3_filename_wal(path)}) {
    if (const int error = ReadError(file)) {
      if (error == ENOMEM) throw std::bad_alloc();
      Fail(failure == kNoCode ? SQLITE_IOERR_READ : failure, error, std::strerror(error));
    }
  }
  if (failure == kNoCode) throw std::bad_alloc();
  Fail(failure, 0, sqlite3_errstr(failure));
}

void Database::Tidy() {
  if (IsLogLong()) EmptyLog();
}

bool Database::IsLogLong() const {
  return Disk::SizeOf(sqlite3_filename_wal(sqlite3_db_filename(_connection.get(), "main"))) >= kLongLogBytes;
}

void Database::EmptyLog() {
  TryExecute("PRAGMA wal_checkpoint");
  TryExecute(kStartLog);
}

bool Database::IsReadOnly() const { return sqlite3_db_readonly(_connection.get(), "main") == 1; }

Database::Rows Database::Load(Table table) {
  Rows rows;
  const auto select = Prepare(fmt::format("SELECT key, value FROM {}", kTableNames[table]));
  while (Step(select)) {
    rows[TextAt(select.get(), 0)] = ValueAt(select.get(), 1);
    CheckMemory();  // A column that had no memory reads as empty.
  }
  return rows;
}

// Whatever cuts it short undoes it, or the next BEGIN would fail. A ROLLBACK that had no memory to run is
// tried again before that.
void Database::Transaction(const std::function<void()>& changes) {
  if (!sqlite3_get_autocommit(_connection.get())) TryExecute("ROLLBACK");
  try {
    Execute("BEGIN");
    changes();
    Execute("COMMIT");
  } catch (...) {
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
  sqlite3* connection = _connection.get();
  Fail(result == SQLITE_NOMEM ? SQLITE_NOMEM : sqlite3_extended_errcode(connection),
       sqlite3_system_errno(connection), sqlite3_errmsg(connection));
}

void Database::CheckMemory() const {
  const int reason = sqlite3_extended_errcode(_connection.get());
  if (reason == SQLITE_NOMEM || reason == SQLITE_IOERR_NOMEM) throw std::bad_alloc();
}

void Database::Fail(int reason, int error, const char* message) {
  // Memory that ran out says nothing of the file, which must not be taken for a damaged one.
  if (reason == SQLITE_NOMEM || reason == SQLITE_IOERR_NOMEM) throw std::bad_alloc();
  const auto cause = CauseOf(reason, error);
  if (cause == Cause::Damage || error == 0) throw Error(message, cause, error);
  throw Error(std::strerror(error), cause, error);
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
