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

  struct Error : std::runtime_error {
    Error(const char* message, bool cannotWrite) : runtime_error(message), cannotWrite(cannotWrite) {}
    bool cannotWrite;  // The disk is at fault, and not the file's content.
  };

  explicit Database(const std::string& path);

  Rows Load(Table table);
  void Transaction(const std::function<void()>& changes);
  void Put(Table table, std::string_view key, const Prefs::Value& value);
  void Erase(Table table, std::string_view key);
  void Tidy();  // Empties the write-ahead log if it is long. A failure only leaves it as it is.
  // Its header or its permissions let this SQLite read it, and no more.
  bool IsReadOnly() const;

 private:
  struct Close {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Close>;

  void Check(int result) const;
  void Execute(const std::string& sql);
  void TryExecute(const char* sql);
  Statement Prepare(const std::string& sql);
  bool Step(const Statement& statement);

  std::unique_ptr<sqlite3, Close> _connection;
  Statement _put[2], _erase[2];
};
