// What Prefs and Files hold in memory, and how it reaches the disk. A commit is one transaction with the
// changed preferences and the new content of the changed files; the files are put in place afterwards and
// then leave the journal. Whatever a kill leaves in the journal is put in place at the next start.
#pragma once

#include <future>
#include <optional>
#include <set>

#include "platform/Platform.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/Database.h"

class Store {
 public:
  // The rows of one table, and the keys at which the database differs from them.
  struct Table {
    const Prefs::Value* Find(std::string_view key) const;
    void Set(std::string_view key, Prefs::Value value);
    bool Erase(std::string_view key);

    Database::Rows rows;
    std::set<std::string, std::less<>> unsaved;
    bool changed = false;  // Since the last attempt to store it.
  };

  explicit Store(std::string dataDir);
  ~Store();
  static Store& Get();

  void Commit();
  void Tidy();
  void FinishPlacing();  // Must come before any other change to a file that may be in the journal.

  // Why the changes cannot be stored, once each time that storing which worked fails.
  std::optional<std::string> TakeTrouble();
  std::optional<UnsavedProgress> Unsaved() const;
  bool StoreNow();
  // A file as it now is on disk, which dataFiles keeps if it is one of the game's whole files.
  void Remember(std::string_view name, std::string content);

  const DataDirectory directory;
  Table preferences;
  Table journal;  // File name to content.
  // The game's whole files as they are on disk, for when the machine keeps one from being read again: what
  // the start found, and then what was placed, written or read since.
  std::map<std::string, std::string, std::less<>> dataFiles;
  bool preferencesLost = false;
  bool placesInBackground = false;  // Replacing a file can wait for the disk for longer than a frame may.

 private:
  void Load();
  bool IsDue();
  void Flush();
  bool Save();
  void Write();
  void StartPlacing(std::launch how);
  void FinishEmptying();

  const std::string _path;
  std::optional<Database> _database;
  std::future<Database::Rows> _placing;
  std::set<std::string, std::less<>> _refused;  // Files that could not be placed; only placing touches it.
  std::future<void> _emptying;                  // The log, emptied into the file while the frames go on.
  bool _mayPlace = false;                  // The latest change is stored, and no placing has begun since.
  std::string _trouble;                    // Empty while storing works.
  std::string _until;                      // What storing waits for.
  std::optional<LocalTime> _changedSince;  // The first change that is not stored yet.
  bool _troubleTold = false;
  int _framesToRetry = 0;
};
