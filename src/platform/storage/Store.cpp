#include "platform/storage/Store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <tuple>
#include <utility>

#include "platform/Console.h"
#include "platform/Platform.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/Disk.h"

namespace {

Store* current = nullptr;
constexpr int kFramesBetweenRetries = 60;
constexpr const char* kCannotOpen = "Morvath cannot open its saved data.";

// The game's own files, read while the start can still stop: one that cannot be read now would count as
// missing, and be written over. Each is asked for by its name, so that nothing else in the folder, whatever
// it is, can hold up the start; a link to nowhere is a missing file.
std::map<std::string, std::string, std::less<>> ReadDataFiles(const DataDirectory& directory) {
  std::map<std::string, std::string, std::less<>> files;
  const auto read = [&](std::string_view name, bool keep) {
    const std::string path = directory.PathOf(name);
    int failure;
    if (auto content = Disk::Read(path, failure)) {
      if (keep) files.emplace(name, std::move(*content));
    } else if (!Disk::IsMissing(failure) && !Disk::IsDamage(failure)) {
      throw StartError(kCannotOpen, fmt::format("{}: {}", path, std::strerror(failure)));
    }
  };
  for (const auto name : DataFiles::kWhole) read(name, true);
  for (const auto name : DataFiles::kLogs) read(name, false);
  return files;
}

// What a player is told of the system's error number: why storing fails, and what it waits for.
std::pair<std::string, std::string> Why(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return {"the disk is full", "there is room"};
    case EACCES:
    case EPERM: return {"Morvath is not allowed to change its saved data", "Morvath is allowed to"};
    case EROFS: return {"the disk can only be read", "the disk can be written to"};
    case EMFILE:
    case ENFILE: return {"too many files are open", "fewer files are open"};
    default: return {"the disk reports a fault", "the disk works again"};
  }
}

// Only a damaged file holds rows for these, and placing one would lose the store or open the directory to
// a second game.
bool IsStoresOwn(std::string_view name) {
  return name == "preferences.db" || name == "preferences.db-wal" || name == "preferences.db-shm" ||
         name == "lock";
}

// Gives back the rows that need not stay in the journal. As each change tries a file again, one that cannot
// be placed is logged once until it has been; it is safe in the journal meanwhile.
Database::Rows PlaceFiles(const DataDirectory& directory, Database::Rows files,
                          std::set<std::string, std::less<>>& refused) {
  std::erase_if(refused, [&](const std::string& name) { return !files.contains(name); });
  std::erase_if(files, [&](const auto& row) {
    const auto& [name, value] = row;
    const auto* content = std::get_if<std::string>(&value);
    if (!content || !Disk::IsPlainName(name) || IsStoresOwn(name)) return false;
    const std::string path = directory.PathOf(name);
    int error = 0;
    if (Disk::Replace(path, *content, error)) {
      refused.erase(name);
      return false;
    }
    if (refused.insert(name).second)
      Console::Error(fmt::format("cannot write {}: {}", path, std::strerror(error)));
    return true;
  });
  return files;
}

}  // namespace

const Prefs::Value* Store::Table::Find(std::string_view key) const {
  const auto row = rows.find(key);
  return row == rows.end() ? nullptr : &row->second;
}

void Store::Table::Set(std::string_view key, Prefs::Value value) {
  if (const auto* old = Find(key); old && *old == value) return;
  rows.insert_or_assign(std::string(key), std::move(value));
  unsaved.emplace(key);
  changed = true;
}

bool Store::Table::Erase(std::string_view key) {
  const auto row = rows.find(key);
  if (row == rows.end()) return false;
  unsaved.emplace(key);
  rows.erase(row);
  changed = true;
  return true;
}

Store::Store(std::string dataDir) : directory(std::move(dataDir)), _path(directory.PathOf("preferences.db")) {
  dataFiles = ReadDataFiles(directory);
  const bool existed = Disk::Exists(_path);
  Load();
  preferencesLost = existed && preferences.rows.empty();
  Flush();
  current = this;
}

// No exception leaves it. What it cannot store now, the next start finds in the journal or the file.
Store::~Store() {
  try {
    FinishEmptying();
    Flush();
  } catch (...) {
    if (IsOutOfMemory(std::current_exception())) EndOutOfMemory();
    Console::Fault("the last changes could not be stored");
  }
  current = nullptr;
}

Store& Store::Get() {
  if (!current) throw std::logic_error("preferences and files need a Platform");
  return *current;
}

void Store::Commit() {
  if (!placesInBackground) {
    if (!IsDue()) return;
    Flush();
    Tidy();
    return;
  }
  // A small log fails later on a nearly full disk. Emptying it waits for the disk, which no frame may, and
  // while it runs a commit would wait for it too: the frame's changes wait in memory instead.
  if (_emptying.valid()) {
    if (_emptying.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    _emptying.get();
  }
  const bool due = IsDue();
  if (due) _mayPlace = Save();
  if (_placing.valid() && _placing.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    FinishPlacing();
    Save();
  }
  if (!_placing.valid() && std::exchange(_mayPlace, false)) StartPlacing(std::launch::async);
  preferences.changed = journal.changed = false;
  if (due && _database && _database->IsLogLong())
    _emptying = std::async(std::launch::async, &Database::EmptyLog, &*_database);
}

void Store::Remember(std::string_view name, std::string content) {
  if (DataFiles::IsWhole(name)) dataFiles.insert_or_assign(std::string(name), std::move(content));
}

// A failed write is tried again with the next change, or after a while.
bool Store::IsDue() {
  if (!_changedSince && (preferences.changed || journal.changed)) _changedSince = Clock::LocalNow();
  return preferences.changed || journal.changed || (!_trouble.empty() && --_framesToRetry <= 0);
}

void Store::Tidy() {
  FinishEmptying();
  if (_database) _database->Tidy();
}

void Store::FinishEmptying() {
  if (_emptying.valid()) _emptying.get();
}

std::optional<std::string> Store::TakeTrouble() {
  if (_trouble.empty() || std::exchange(_troubleTold, true)) return {};
  return _trouble;
}

std::optional<UnsavedProgress> Store::Unsaved() const {
  if (_trouble.empty()) return {};
  return UnsavedProgress{*_changedSince, _trouble, _until};
}

// A moment at which the player waits, so the disk may be waited for.
bool Store::StoreNow() {
  FinishEmptying();
  Flush();
  return _trouble.empty();
}

void Store::Load() {
  const bool holdsData = Disk::SizeOf(_path) > 0;
  try {
    _database.emplace(_path);
    preferences.rows = _database->Load(Database::Preferences);
    journal.rows = _database->Load(Database::Journal);
    // Every commit would fail, and play would go on unsaved for good; what it holds moves to a new file.
    if (_database->IsReadOnly()) throw Database::Error("the file can only be read", Database::Cause::Damage);
  } catch (const Database::Error& error) {
    // A game that started without what the file holds would later store over it.
    if (error.cause == Database::Cause::Opening || (error.cause == Database::Cause::Writing && holdsData))
      throw StartError(kCannotOpen, fmt::format("{}: {}", _path, error.what()));
    Console::Error(fmt::format("cannot open {}: {}", _path, error.what()));
    _database.reset();
    if (error.cause == Database::Cause::Writing) return;
    for (const char* suffix : {"", "-wal"}) Disk::MoveAside(_path + suffix);
    for (Table* table : {&preferences, &journal})
      for (const auto& [key, value] : table->rows) table->unsaved.insert(key);
  }
}

void Store::Flush() {
  FinishPlacing();
  if (Save()) {
    StartPlacing(std::launch::deferred);
    FinishPlacing();
    Save();
  }
  preferences.changed = journal.changed = false;
}

bool Store::Save() {
  if (preferences.unsaved.empty() && journal.unsaved.empty()) return true;
  try {
    try {
      Write();
    } catch (const Database::Error& error) {
      // A log emptied into the file may leave room on a nearly full disk.
      if (error.cause != Database::Cause::Writing || !_database) throw;
      FinishEmptying();
      _database->EmptyLog();
      Write();
    }
  } catch (const Database::Error& error) {
    // Once until it works again, as it is tried every second.
    if (_trouble.empty()) {
      Console::Error(fmt::format("cannot write {}: {}", _path, error.what()));
      _troubleTold = false;
    }
    if (!_changedSince) _changedSince = Clock::LocalNow();
    const int code = error.error ? error.error : error.cause == Database::Cause::Writing ? ENOSPC : EIO;
    std::tie(_trouble, _until) = Why(code);
    _framesToRetry = kFramesBetweenRetries;
    return false;
  }
  preferences.unsaved.clear();
  journal.unsaved.clear();
  _trouble.clear();
  _changedSince.reset();
  return true;
}

void Store::Write() {
  const auto write = [this](Database::Table name, const Table& table) {
    for (const auto& key : table.unsaved) {
      if (const auto* value = table.Find(key)) {
        _database->Put(name, key, *value);
      } else {
        _database->Erase(name, key);
      }
    }
  };
  if (!_database) _database.emplace(_path);
  _database->Transaction([&] {
    write(Database::Preferences, preferences);
    write(Database::Journal, journal);
  });
}

void Store::StartPlacing(std::launch how) {
  if (!journal.rows.empty())
    _placing = std::async(how, PlaceFiles, std::cref(directory), journal.rows, std::ref(_refused));
}

void Store::FinishPlacing() {
  if (!_placing.valid()) return;
  for (auto& [name, content] : _placing.get()) {
    const auto* latest = journal.Find(name);
    if (latest && *latest == content) journal.Erase(name);
    // Now on disk, whatever the journal holds since.
    if (auto* placed = std::get_if<std::string>(&content)) Remember(name, std::move(*placed));
  }
}
