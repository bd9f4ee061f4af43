// The SQLite file behind the Store: the preferences, and a journal of the files still to be put in place.
// Every function throws Database::Error on failure.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/Prefs.h"

struct sqlite3;
struct sqlite3_stmt;

class Database {
 public:
  enum Table { Preferences, Journal };
  using Rows = std::map<std::string, Prefs::Value, std::less<>>;

  // What stands in the way: what the file holds; a write that the disk refused, for want of room or else;
  // or the machine keeping the file from being opened or read (rights, a disk that can only be read, too
  // many open files, an I/O error).
  enum class Cause { Damage, Writing, Opening };
  struct Error : std::runtime_error {
    Error(const std::string& message, Cause cause, int error = 0)
        : runtime_error(message), cause(cause), error(error) {}
    Cause cause;
    int error;  // The system's error number, where there is one.
  };

  // The file and its log are made, or turned, the owner's alone.
  explicit Database(const std::string& path);

  Rows Load(Table table);
  void Transaction(const std::function<void()>& changes);
  void Put(Table table, std::string_view key, const Prefs::Value& value);
  void Erase(Table table, std::string_view key);
  void Tidy();  // Empties the write-ahead log if it is long. A failure only leaves it as it is.
  bool IsLogLong() const;
  void EmptyLog();  // May run on another thread, while this one leaves the database alone.
  // Its header or its permissions let this SQLite read it, and no more.
  bool IsReadOnly() const;

 private:
  struct Close {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Close>;

  void CheckFile();
  void Check(int result) const;
  void CheckMemory() const;  // After a call that gives no result, such as reading a column.
  // Throws what the extended result code says, with the system's error number where there is one.
  [[noreturn]] static void Fail(int reason, int error, const char* message);
  void Execute(const std::string& sql);
  void TryExecute(const char* sql);
  Statement Prepare(const std::string& sql);
  bool Step(const Statement& statement);

  std::unique_ptr<sqlite3, Close> _connection;
  Statement _put[2], _erase[2];
};
