// The preference store as a start opens it: the input is preferences.db and, after a record separator, its
// write-ahead log. A database holds that byte anywhere, so only one that starts a log's header cuts. Either
// the store reads it, or it keeps the file aside untouched and starts with what it could read of it. What it
// read, and what is changed after, reads back the same at the next start; the files left in its journal are
// put in place.
#include <filesystem>
#include <map>
#include <optional>

#include "fuzz/FuzzHost.h"
#include "fuzz/Rules.h"
#include "platform/Console.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Prefs.h"
#include "platform/storage/Disk.h"
#include "platform/storage/Store.h"
#include "support/TempDir.h"

namespace {

using Fuzz::Require;

// The files of the directory that this process holds open, and whether each is still there under its name:
// one replaced since it was opened is held as deleted.
std::map<std::string, bool> HeldFiles(const std::string& dir) {
  constexpr std::string_view kGone = " (deleted)";
  std::map<std::string, bool> held;
  std::error_code ignored;
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd", ignored)) {
    std::string target = std::filesystem::read_symlink(fd.path(), ignored).string();
    if (!target.starts_with(dir + "/")) continue;
    const bool gone = target.ends_with(kGone);
    if (gone) target.resize(target.size() - kGone.size());
    held[target.substr(dir.size() + 1)] = !gone;
  }
  return held;
}

// The store's database, its log and the directory's lock, as the store opened them, are still the files of
// those names: no journal row took their place.
void RequireOwnFilesHeld(const std::string& dir) {
  const auto held = HeldFiles(dir);
  Require(held.contains("lock"), "the lock is not held");
  for (const auto& [name, there] : held) Require(there, "a file that the store holds was replaced");
}

// The journal as it stands in the file, read from a copy so that the store opens the input untouched.
std::optional<Database::Rows> JournalOf(const std::string& scratch, std::string_view file,
                                        std::optional<std::string_view> log) {
  std::filesystem::remove_all(scratch);
  std::filesystem::create_directory(scratch);
  const std::string path = scratch + "/copy.db";
  Disk::Replace(path, file);
  if (log) Disk::Replace(path + "-wal", *log);
  try {
    return Database(path).Load(Database::Journal);
  } catch (const Database::Error&) {
    return {};
  }
}

// The file and its log. A log's header begins with 377f0682 or 377f0683.
std::pair<std::string_view, std::optional<std::string_view>> Cut(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  for (auto at = input.find("\x1e\x37\x7f\x06"); at != input.npos;
       at = input.find("\x1e\x37\x7f\x06", at + 1)) {
    if (at + 4 < input.size() && (input[at + 4] == '\x82' || input[at + 4] == '\x83'))
      return {input.substr(0, at), input.substr(at + 1)};
  }
  return {input, std::nullopt};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const TempDir* const root = new TempDir;  // Never destroyed: libFuzzer leaves by exit().
  const std::string dir = root->PathOf("data");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directory(dir);

  const auto [file, log] = Cut(data, size);
  const std::string path = dir + "/preferences.db";
  Disk::Replace(path, file);
  if (log) Disk::Replace(path + "-wal", *log);
  const auto journal = JournalOf(root->PathOf("scratch"), file, log);

  const PlatformOptions options{.dataDir = dir, .headless = true, .seed = 1};
  Database::Rows preferences, unplaced;
  bool keptAside;
  {
    std::optional<Platform> started;
    try {
      started.emplace(options);
    } catch (const StartError& error) {
      // Only the machine may stop a start, never what the file holds.
      std::fprintf(stderr, "%s\n", error.what());
      Require(false, "the file stopped the start");
    }
    const Store& store = Store::Get();
    RequireOwnFilesHeld(dir);
    keptAside = Disk::Exists(path + ".damaged");
    if (keptAside) {
      Require(Disk::Read(path + ".damaged") == std::string(file), "the damaged file was changed");
      // One that could only be read gives what it held to the new file.
      for (const auto& [name, content] : store.journal.rows)
        Require(journal && journal->contains(name) && journal->at(name) == content,
                "a damaged file's journal was taken");
    } else {
      Require(journal.has_value(), "a file that cannot be read was taken");
      for (const auto& [name, content] : *journal) {
        const auto* text = std::get_if<std::string>(&content);
        // The store's own files are never replaced.
        const bool own = name == "preferences.db" || name == "preferences.db-wal" ||
                         name == "preferences.db-shm" || name == "lock";
        if (!text || !Disk::IsPlainName(name) || own || store.journal.Find(name)) continue;
        Require(Files::Read(name) == *text, "a file of the journal was not put in place");
      }
      for (const auto& [name, content] : store.journal.rows) {
        const auto row = journal->find(name);
        Require(row != journal->end() && row->second == content, "the journal gained a file");
      }
    }
    unplaced = store.journal.rows;
    // Every type, and bytes that are no text, must survive the file's own choices.
    Prefs::SetInt("fuzz.int", -7);
    Prefs::SetFloat("fuzz.float", 0.5f);
    Prefs::SetString("fuzz.text", std::string_view("\xff\0\xc3\xa9", 4));
    Files::Write("fuzz.txt", "written");
    Platform::Commit();
    preferences = Prefs::All();
  }
  {
    const Platform platform(options);
    Require(!Disk::Exists(path + (keptAside ? ".damaged2" : ".damaged")), "the store lost its own file");
    Require(Prefs::All() == preferences, "the preferences changed over a start");
    Require(Store::Get().journal.rows == unplaced, "the journal changed over a start");
    Require(Files::Read("fuzz.txt") == "written", "a written file was lost");
  }
  Fuzz::EndInput();
  return 0;
}
