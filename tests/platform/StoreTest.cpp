#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Prefs.h"
#include "platform/storage/Disk.h"
#include "platform/storage/Store.h"
#include "support/FullDisk.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A player's uid where the tests run as root, whose rights would hide those of a player.
constexpr uid_t kPlayer = 65534;

uid_t PlayerUid() { return geteuid() == 0 ? kPlayer : geteuid(); }

// The files that the game's features keep, each read back whole.
constexpr const char* kProfile = "Key_player_info_save.txt";
constexpr const char* kGamesFiles[] = {
    kProfile,    "KEY_store_inventory_data.txt", "KEY_store_achievement_data.txt", "daily_reward_file.txt",
    "device_id", "bundles/catalog.json"};

// Every entry under the directory with its bytes, mode and owner.
std::map<std::string, std::string> Listing(const std::string& path) {
  std::map<std::string, std::string> listing;
  for (const auto& entry : fs::recursive_directory_iterator(path)) {
    struct stat info;
    lstat(entry.path().c_str(), &info);
    std::string& line = listing[entry.path().lexically_relative(path)];
    line = fmt::format("{:o} {}:{}", info.st_mode, info.st_uid, info.st_gid);
    if (S_ISREG(info.st_mode)) line += ' ' + Disk::Read(entry.path()).value_or("unreadable");
  }
  return listing;
}

// Everything that a child writes to its end of the pipe, until it closes it.
std::string ReadToEnd(int pipeEnd) {
  std::string text;
  char buffer[4096];
  for (ssize_t count; (count = read(pipeEnd, buffer, sizeof buffer)) > 0;) text.append(buffer, count);
  close(pipeEnd);
  return text;
}

// What a start in a child process said, as the player and under `limit` open files: its StartError, or
// "started" and what `look` then found.
std::string StartAsPlayer(const std::string& dataDir, rlim_t limit = RLIM_INFINITY,
                          const std::function<std::string()>& look = {}) {
  // UBSan looks at the type of a thrown store error through a pipe, which too few descriptors would leave it
  // without. Its answer, found here once, is the child's too.
  [[maybe_unused]] const Database::Error typeKnown("", Database::Cause::Opening);
  int said[2];
  if (pipe(said) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(said[0]);
    std::string text = "started";
    if (geteuid() == 0 && (setgid(kPlayer) != 0 || setuid(kPlayer) != 0)) text = "cannot become the player";
    rlimit files;
    getrlimit(RLIMIT_NOFILE, &files);
    const rlimit few{std::min(limit, files.rlim_cur), files.rlim_max};
    setrlimit(RLIMIT_NOFILE, &few);
    try {
      const Platform platform({.dataDir = dataDir, .headless = true});
      if (look) text += ' ' + look();
    } catch (const StartError& error) {
      setrlimit(RLIMIT_NOFILE, &files);  // The sanitizers need some to look at the error.
      text = error.what();
    }
    [[maybe_unused]] const auto written = write(said[1], text.data(), text.size());
    _exit(0);
  }
  close(said[1]);
  std::string text = ReadToEnd(said[0]);
  waitpid(child, nullptr, 0);
  return text;
}

void GiveToPlayer(const std::string& path) {
  for (const auto& entry : fs::recursive_directory_iterator(path))
    ASSERT_EQ(lchown(entry.path().c_str(), PlayerUid(), PlayerUid()), 0) << entry.path();
  ASSERT_EQ(lchown(path.c_str(), PlayerUid(), PlayerUid()), 0) << path;
}

class StoreTest : public testing::Test {
 protected:
  void Start() { platform.emplace(PlatformOptions{.dataDir = dir.Path(), .headless = true}); }

  void StoreFrame(int number) {
    Prefs::SetInt("coins", number);
    Files::Write("a.txt", std::to_string(number));
    Files::Write("b.txt", std::to_string(number));
    Prefs::SetString("game", std::to_string(number));
    Platform::Commit();
  }

  void ExpectFrame(int number) {
    const std::string text = std::to_string(number);
    EXPECT_EQ(Prefs::GetInt("coins"), number);
    EXPECT_EQ(Prefs::GetString("game"), text);
    EXPECT_EQ(dir.Read("a.txt"), text);
    EXPECT_EQ(dir.Read("b.txt"), text);
  }

  TempDir dir;
  std::optional<Platform> platform;
};

TEST_F(StoreTest, KeepsTypesAndBytesOverARestart) {
  const std::string bytes("a\0\xff'; --", 7);
  Start();
  Prefs::SetInt("int", -2147483647 - 1);
  Prefs::SetFloat("float", 2);
  Prefs::SetString("digits", "12");
  Prefs::SetString("empty", "");
  Prefs::SetString(bytes, bytes);
  Prefs::SetInt("gone", 1);
  Platform::Commit();
  Prefs::DeleteKey("gone");
  const auto before = Prefs::All();

  Start();
  EXPECT_EQ(Prefs::All(), before);
  EXPECT_FALSE(Prefs::HasKey("gone"));
  EXPECT_EQ(Prefs::GetInt("digits", 7), 7);
}

TEST_F(StoreTest, AKillAtAnyMomentLeavesWholeFrames) {
  for (int round = 0; round < 40; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
      Start();
      Store::Get().placesInBackground = round % 2;
      StoreFrame(Prefs::GetInt("coins") + 1);
      close(ready[1]);
      for (;;) StoreFrame(Prefs::GetInt("coins") + 1);
    }
    close(ready[1]);
    char none;
    ASSERT_EQ(read(ready[0], &none, 1), 0);
    close(ready[0]);
    usleep(round * 137);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    Start();
    EXPECT_GT(Prefs::GetInt("coins"), round);
    ExpectFrame(Prefs::GetInt("coins"));
    platform.reset();
  }
}

TEST_F(StoreTest, FilesPlacedInTheBackgroundNeverUndoALaterChange) {
  Start();
  Store::Get().placesInBackground = true;
  for (int frame = 1; frame <= 200; ++frame) {
    StoreFrame(frame);
    ASSERT_EQ(Files::Read("a.txt"), std::to_string(frame));
  }
  while (!Store::Get().journal.rows.empty()) Platform::Commit();
  ExpectFrame(200);

  StoreFrame(201);
  Files::Delete("b.txt");
  Files::Write("a.txt", "earlier");
  Platform::Commit();
  Files::WriteNow("a.txt", "later");
  Start();
  EXPECT_EQ(dir.Read("a.txt"), "later");
  EXPECT_FALSE(dir.Has("b.txt"));
}

TEST_F(StoreTest, TidyingEmptiesALongLogAndLosesNothing) {
  Start();
  Prefs::SetString("long", std::string(5 << 20, 'x'));
  StoreFrame(1);
  Platform::Tidy();
  EXPECT_LT(dir.Read("preferences.db-wal").size(), 100'000u);
  StoreFrame(2);

  Start();
  ExpectFrame(2);
  EXPECT_EQ(Prefs::GetString("long").size(), 5u << 20);
}

TEST_F(StoreTest, ADamagedStoreIsKeptAsideAndTheGameStarts) {
  Start();
  StoreFrame(1);
  platform.reset();
  const std::string sound = dir.Read("preferences.db");
  std::string older = sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xff');
  older[18] = older[19] = 1;  // Of the kind that keeps no write-ahead log.
  // Whole, but its table of preferences is not of the store's shape.
  std::string foreign = sound;
  foreign.replace(foreign.find("key TEXT PRIMARY KEY"), 3, "kez");
  foreign[18] = foreign[19] = 1;
  const std::pair<const char*, std::string> cases[] = {
      {"preferences.db.damaged", "this is not a database"},
      {"preferences.db.damaged2", sound.substr(0, sound.size() / 2)},
      {"preferences.db.damaged3", sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xff')},
      {"preferences.db.damaged4", older},
      {"preferences.db.damaged5", foreign},
  };
  for (const auto& [aside, damaged] : cases) {
    dir.Write("preferences.db", damaged);
    Start();
    EXPECT_EQ(dir.Read(aside), damaged);
    EXPECT_FALSE(Prefs::HasKey("coins"));
    StoreFrame(2);
    Start();
    ExpectFrame(2);
    platform.reset();
  }
}

TEST_F(StoreTest, AStoreThatCanOnlyBeReadIsKeptAsideAndItsValuesStay) {
  Start();
  StoreFrame(1);
  platform.reset();
  std::string file = dir.Read("preferences.db");
  file[18] = 3;  // The writer's format version: a later one than this SQLite may write.
  dir.Write("preferences.db", file);
  Start();
  ExpectFrame(1);
  StoreFrame(2);
  Start();
  ExpectFrame(2);
  EXPECT_EQ(dir.Read("preferences.db.damaged"), file);
}

TEST_F(StoreTest, OnAFullDiskPlayGoesOnAndTheNextChangeStoresEverything) {
  Start();
  StoreFrame(1);
  {
    const FullDisk full;
    StoreFrame(2);
    EXPECT_FALSE(Files::WriteNow("a.txt", "3"));
  }
  EXPECT_EQ(Files::Read("a.txt"), "2");
  EXPECT_EQ(dir.Read("a.txt"), "1");
  Prefs::SetInt("other", 1);
  Platform::Commit();
  ExpectFrame(2);
}

TEST_F(StoreTest, AWholeRunOnAFullDiskKeepsTheOldData) {
  Start();
  StoreFrame(1);
  platform.reset();
  {
    const FullDisk full;
    Start();
    ExpectFrame(1);
    StoreFrame(2);
    platform.reset();
  }
  Start();
  ExpectFrame(1);
}

TEST_F(StoreTest, AFileThatCannotBePlacedArrivesAtTheNextStart) {
  std::filesystem::create_directory(dir.PathOf("a.txt.new"));
  Start();
  StoreFrame(1);
  platform.reset();
  EXPECT_FALSE(dir.Has("a.txt"));
  std::filesystem::remove(dir.PathOf("a.txt.new"));
  Start();
  ExpectFrame(1);
}

TEST_F(StoreTest, AJournalNeverReplacesTheStoresOwnFiles) {
  Start();
  StoreFrame(1);
  // Rows that only a damaged file holds.
  for (const char* name : {"preferences.db", "preferences.db-wal", "lock"})
    Store::Get().journal.Set(name, "not a database");
  Platform::Commit();
  EXPECT_TRUE(Store::Get().journal.rows.empty());
  Start();
  ExpectFrame(1);
  EXPECT_FALSE(dir.Has("preferences.db.damaged"));
  EXPECT_EQ(dir.Read("lock"), "");
  EXPECT_THROW(Platform({.dataDir = dir.Path(), .headless = true}), StartError);
}

TEST_F(StoreTest, RefusesADirectoryThatIsInUseOrUnusable) {
  Start();
  EXPECT_THROW(Platform({.dataDir = dir.Path(), .headless = true}), StartError);
  EXPECT_THROW(Platform({.dataDir = dir.PathOf("lock/below"), .headless = true}), StartError);
  StoreFrame(1);
  ExpectFrame(1);
}

TEST_F(StoreTest, NamesCannotLeaveTheDirectory) {
  dir.Write("outside", "kept");
  platform.emplace(PlatformOptions{.dataDir = dir.PathOf("data"), .headless = true});
  for (const std::string& name :
       {std::string("../outside"), std::string("a/../../outside"), dir.PathOf("outside")}) {
    EXPECT_FALSE(Files::Read(name));
    EXPECT_FALSE(Files::WriteNow(name, "lost"));
    EXPECT_FALSE(Files::Delete(name));
    Files::Write(name, "lost");
    Platform::Commit();
  }
  EXPECT_EQ(dir.Read("outside"), "kept");
}

TEST_F(StoreTest, AnUnreadableFileIsMovedAside) {
  dir.Write("profile.txt/inside", "kept");
  Start();
  EXPECT_FALSE(Files::Read("profile.txt"));
  EXPECT_EQ(dir.Read("profile.txt.damaged/inside"), "kept");
}

TEST_F(StoreTest, ALogDropsItsOldestWholeLines) {
  Start();
  for (int line = 100; line < 200; ++line) {
    Files::AppendLine("log", std::to_string(line), 42);
    const std::string log = dir.Read("log");
    ASSERT_LE(log.size(), 42u);
    ASSERT_EQ(log.size() % 4, 0u);
    ASSERT_TRUE(log.ends_with(std::to_string(line) + "\n"));
  }
  EXPECT_TRUE(dir.Read("log").ends_with("198\n199\n"));
}

// The player's own data, in a copy changed as the case says, and what a start of it said.
struct Blocked {
  const char* name;
  std::function<void(const TempDir&)> change;
  std::string says;  // The file, and the reason.
  bool asAnotherOwner = false;
};

TEST_F(StoreTest, AFileThatTheMachineKeepsClosedStopsTheStartAndStaysAsItWas) {
  Start();
  Files::Write(kProfile, "1");
  StoreFrame(1);
  platform.reset();
  const auto chmodOf = [](const char* name, mode_t mode) {
    return [=](const TempDir& copy) { chmod(copy.PathOf(name).c_str(), mode); };
  };
  const auto rootOwns = [](const char* name, mode_t mode) {
    return [=](const TempDir& copy) {
      ASSERT_EQ(lchown(copy.PathOf(name).c_str(), 0, 0), 0) << name;
      chmod(copy.PathOf(name).c_str(), mode);
    };
  };
  const Blocked cases[] = {
      {"a store at mode 400", chmodOf("preferences.db", 0400), "preferences.db: Permission denied"},
      {"a store that root made", rootOwns("preferences.db", 0644), "preferences.db: Permission denied", true},
      {"a data file that root made", rootOwns(kProfile, 0600), std::string(kProfile) + ": Permission denied",
       true},
      {"a lock at mode 000", chmodOf("lock", 0), "lock: Permission denied"},
      {"a folder in the lock's place",
       [](const TempDir& copy) {
         fs::remove(copy.PathOf("lock"));
         fs::create_directory(copy.PathOf("lock"));
       },
       "lock: Is a directory"},
  };
  for (const auto& [name, change, says, asAnotherOwner] : cases) {
    SCOPED_TRACE(name);
    if (asAnotherOwner && geteuid() != 0) continue;  // Only root can give a file to another.
    const TempDir copy;
    fs::copy(dir.Path(), copy.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    GiveToPlayer(copy.Path());
    change(copy);
    const auto before = Listing(copy.Path());
    const std::string said = StartAsPlayer(copy.Path());
    EXPECT_TRUE(said.starts_with("Morvath cannot ")) << said;
    EXPECT_NE(said.find("\n" + copy.PathOf(says)), std::string::npos) << said;
    EXPECT_EQ(Listing(copy.Path()), before);
  }
}

TEST_F(StoreTest, TooFewFileDescriptorsStopTheStartAndChangeNoFile) {
  Start();
  StoreFrame(1);
  platform.reset();
  GiveToPlayer(dir.Path());
  const auto before = Listing(dir.Path());
  int refused = 0;
  for (rlim_t limit = 3;; ++limit) {
    ASSERT_LT(limit, 64u);
    const std::string said = StartAsPlayer(dir.Path(), limit);
    if (said == "started") break;
    ++refused;
    EXPECT_TRUE(said.starts_with("Morvath cannot ")) << limit << said;
    EXPECT_TRUE(said.ends_with(": Too many open files")) << said;
    ASSERT_EQ(Listing(dir.Path()), before) << limit;
  }
  EXPECT_GE(refused, 3);
  Start();
  ExpectFrame(1);
}

// Whatever else the folder holds belongs to the player or another program, and a start as the player finds
// the game's data whole and leaves the rest as it was, unread.
TEST_F(StoreTest, WhatIsNotTheGamesNeitherStopsTheStartNorIsRead) {
  Start();
  for (const char* name : kGamesFiles) Files::Write(name, name);
  StoreFrame(1);
  platform.reset();
  const auto linkToNowhere = [](const char* name) {
    return [=](const TempDir& copy) { fs::create_symlink("nowhere", copy.PathOf(name)); };
  };
  struct Case {
    const char* name;
    std::function<void(const TempDir&)> change;
    const char* missing = nullptr;  // One of the game's files that the start reads as missing.
    bool asAnotherOwner = false;
  };
  const Case cases[] = {
      {"a link to nowhere before the game's files", linkToNowhere("0-gone")},
      {"a link to nowhere among them", linkToNowhere("a-link")},
      {"another among them", linkToNowhere("Key_link")},
      {"a link to nowhere after them", linkToNowhere("zz-link")},
      {"a link to nowhere in the bundles' folder", linkToNowhere("bundles/a-link")},
      {"a pipe", [](const TempDir& copy) { ASSERT_EQ(mkfifo(copy.PathOf("notes").c_str(), 0600), 0); }},
      {"a folder", [](const TempDir& copy) { copy.Write("photos/one.jpg", "jpeg"); }},
      {"a file of 64 MB", [](const TempDir& copy) { copy.Write("backup.tar", std::string(64 << 20, 'x')); }},
      {"another's file that the player may not read",
       [](const TempDir& copy) {
         copy.Write("aaa-notes.txt", "root's");
         chmod(copy.PathOf("aaa-notes.txt").c_str(), 0600);
       },
       nullptr, true},
      {"a link to nowhere under one of the game's names",
       [](const TempDir& copy) {
         fs::remove(copy.PathOf("daily_reward_file.txt"));
         fs::create_symlink("nowhere", copy.PathOf("daily_reward_file.txt"));
       },
       "daily_reward_file.txt"},
  };
  // Which a start may store to, while the files are the test of what it leaves.
  const auto withoutStore = [](std::map<std::string, std::string> listing) {
    std::erase_if(listing, [](const auto& entry) { return entry.first.starts_with("preferences.db"); });
    return listing;
  };
  const auto look = [] {
    std::string found = std::to_string(Prefs::GetInt("coins"));
    for (const char* name : kGamesFiles) found += ' ' + Files::Read(name).value_or("missing");
    return found;
  };
  for (const auto& [name, change, missing, asAnotherOwner] : cases) {
    SCOPED_TRACE(name);
    if (asAnotherOwner && geteuid() != 0) continue;  // Only root can give a file to another.
    const TempDir copy;
    fs::copy(dir.Path(), copy.Path(), fs::copy_options::recursive);
    const auto games = Listing(copy.Path());
    change(copy);
    GiveToPlayer(copy.Path());
    if (asAnotherOwner) {
      ASSERT_EQ(lchown(copy.PathOf("aaa-notes.txt").c_str(), 0, 0), 0);
    }
    const auto before = Listing(copy.Path());
    // A read would bring the access time up to the change.
    std::vector<std::string> others;
    for (const auto& [entry, line] : before) {
      if (games.contains(entry) || !fs::is_regular_file(copy.PathOf(entry))) continue;
      const timespec times[] = {{1'000'000'000, 0}, {1'000'000'001, 0}};
      ASSERT_EQ(utimensat(AT_FDCWD, copy.PathOf(entry).c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
      others.push_back(entry);
    }
    std::string found = "started 1";
    for (const char* file : kGamesFiles)
      found += ' ' + std::string(missing && file == missing ? "missing" : file);
    EXPECT_EQ(StartAsPlayer(copy.Path(), RLIM_INFINITY, look), found);
    for (const auto& entry : others) {
      struct stat info {};
      stat(copy.PathOf(entry).c_str(), &info);
      EXPECT_EQ(info.st_atime, 1'000'000'000) << entry << " was read";
    }
    EXPECT_EQ(withoutStore(Listing(copy.Path())), withoutStore(before));
  }
}

// A read that the machine refuses during a run gives the file as it is on disk at that moment, and leaves it.
TEST_F(StoreTest, AReadThatTheMachineRefusesGivesTheFileAsItIsNow) {
  // With no descriptor to spare, as when the fonts, the sound and the store hold them all.
  const auto refused = [](std::string_view name) {
    rlimit before;
    getrlimit(RLIMIT_NOFILE, &before);
    const rlimit none{0, before.rlim_max};
    setrlimit(RLIMIT_NOFILE, &none);
    auto found = Files::Read(name);
    setrlimit(RLIMIT_NOFILE, &before);
    return found;
  };
  constexpr auto kDevice = "device_id", kAchievements = "KEY_store_achievement_data.txt";
  Start();
  Files::Write(kProfile, "100");
  Files::Write(kAchievements, "found at the start");
  Platform::Commit();
  // As a kill after storing the frame and before placing its file leaves them.
  fs::create_directory(dir.PathOf(std::string(kProfile) + ".new"));
  Files::Write(kProfile, "900");
  Platform::Commit();
  platform.reset();
  fs::remove(dir.PathOf(std::string(kProfile) + ".new"));
  ASSERT_EQ(dir.Read(kProfile), "100");

  Start();
  EXPECT_EQ(dir.Read(kProfile), "900");
  EXPECT_EQ(refused(kProfile), "900");
  EXPECT_EQ(refused(kAchievements), "found at the start");
  Files::Write(kProfile, "901");
  Platform::Commit();
  EXPECT_EQ(refused(kProfile), "901");
  ASSERT_TRUE(Files::WriteNow(kDevice, "written at once"));
  EXPECT_EQ(refused(kDevice), "written at once");
  {
    const FullDisk full;
    EXPECT_FALSE(Files::WriteNow(kProfile, "not written"));
  }
  EXPECT_EQ(refused(kProfile), "901");
  dir.Write(kProfile, "by another program");
  EXPECT_EQ(Files::Read(kProfile), "by another program");
  EXPECT_EQ(refused(kProfile), "by another program");
  EXPECT_TRUE(Files::Delete(kDevice));
  EXPECT_EQ(refused(kDevice), std::nullopt);

  // Not the game's, so nothing of it is kept.
  dir.Write("later.txt", "written by another program");
  EXPECT_EQ(refused("later.txt"), std::nullopt);
  EXPECT_EQ(Files::Read("later.txt"), "written by another program");
  for (const char* name : {kProfile, kAchievements, "later.txt"})
    EXPECT_FALSE(dir.Has(std::string(name) + ".damaged")) << name;
  platform.reset();
  EXPECT_EQ(dir.Read(kProfile), "by another program");
}

TEST_F(StoreTest, TheStoreAndItsLogAreTheOwnersAloneAlsoWhenAnOlderVersionMadeThem) {
  const auto modeOf = [&](const char* name) {
    struct stat info {};
    stat(dir.PathOf(name).c_str(), &info);
    return info.st_mode & 07777;
  };
  const mode_t mask = umask(0);  // As permissive as a player's may be.
  Start();
  StoreFrame(1);
  EXPECT_EQ(modeOf("preferences.db"), 0600u);
  EXPECT_EQ(modeOf("preferences.db-wal"), 0600u);
  platform.reset();

  dir.Write("preferences.db-wal", "");
  for (const char* name : {"preferences.db", "preferences.db-wal"}) chmod(dir.PathOf(name).c_str(), 0644);
  Start();
  umask(mask);
  EXPECT_EQ(modeOf("preferences.db"), 0600u);
  EXPECT_EQ(modeOf("preferences.db-wal"), 0600u);
  ExpectFrame(1);
}

// Each is a folder name that a library could take for an address, and the game is started from its parent.
TEST_F(StoreTest, AFolderNamedLikeAnAddressHoldsTheWholeStoreUnderItsLock) {
  ASSERT_EQ(chdir(dir.Path().c_str()), 0);
  for (const std::string name : {"file:saves", "file:"}) {
    SCOPED_TRACE(name);
    platform.emplace(PlatformOptions{.dataDir = name, .headless = true});
    ASSERT_EQ(chdir("/"), 0);  // Nothing follows the working directory once the folder is known.
    StoreFrame(1);
    EXPECT_THROW(Platform({.dataDir = dir.PathOf(name), .headless = true}), StartError);
    platform.reset();
    for (const char* file : {"preferences.db", "lock", "a.txt"})
      EXPECT_TRUE(dir.Has(name + '/' + file)) << file;
    EXPECT_EQ(Listing(dir.Path()).size(), 1 + Listing(dir.PathOf(name)).size());  // Nothing outside it.
    platform.emplace(PlatformOptions{.dataDir = dir.PathOf(name), .headless = true});
    EXPECT_EQ(Prefs::GetInt("coins"), 1);
    EXPECT_EQ(Files::Read("a.txt"), "1");
    platform.reset();
    fs::remove_all(dir.PathOf(name));
    ASSERT_EQ(chdir(dir.Path().c_str()), 0);
  }
}

// Past SQLite's own 512 bytes, each file that the game keeps in its folder: the lock, the store and its log,
// files placed by renaming, the bundles' folder, the analytics log and what is kept aside. Also a folder
// reached by a link longer than SQLite reads, and a store that links to a file elsewhere, whose log lies
// beside that.
TEST_F(StoreTest, AFolderOfAnyLengthThatTheSystemTakesHoldsTheWholeStore) {
  struct Case {
    std::string folder, log;
  };
  const auto made = [&](std::size_t length) {
    fs::create_directories(dir.PathOfLength(length));
    return dir.PathOfLength(length);
  };
  fs::create_directory_symlink(made(1500), dir.PathOf("linked"));
  fs::create_symlink(made(3000) + "/real.db", made(2500) + "/preferences.db");
  const auto beside = [](const std::string& folder) { return Case{folder, folder + "/preferences.db-wal"}; };
  const Case cases[] = {beside(dir.PathOfLength(505)),
                        beside(dir.PathOfLength(1000)),
                        beside(dir.PathOfLength(3998)),
                        beside(dir.PathOf("linked")),
                        {dir.PathOfLength(2500), dir.PathOfLength(3000) + "/real.db-wal"}};
  for (const auto& [folder, log] : cases) {
    SCOPED_TRACE(folder.size());
    const auto read = [&](std::string_view name) { return Disk::Read(folder + '/' + std::string(name)); };
    const auto start = [&] { platform.emplace(PlatformOptions{.dataDir = folder, .headless = true}); };
    start();
    StoreFrame(1);
    EXPECT_THROW(Platform({.dataDir = folder, .headless = true}), StartError);
    EXPECT_TRUE(Files::WriteNow("bundles/catalog.json", "{}"));
    Files::AppendLine("analytics.jsonl", "{}", 100);
    EXPECT_TRUE(Disk::Exists(log));
    platform.reset();

    start();
    EXPECT_EQ(Prefs::GetInt("coins"), 1);
    EXPECT_EQ(Prefs::GetString("game"), "1");
    EXPECT_EQ(read("a.txt"), "1");
    EXPECT_EQ(read("bundles/catalog.json"), "{}");
    EXPECT_EQ(read("analytics.jsonl"), "{}\n");
    platform.reset();

    ASSERT_TRUE(Disk::Replace(folder + "/preferences.db", "damaged"));
    ASSERT_TRUE(Disk::Replace(folder + "/profile.txt/inside", "kept"));
    start();
    EXPECT_EQ(Prefs::GetInt("coins"), 0);
    EXPECT_EQ(read("preferences.db.damaged"), "damaged");
    EXPECT_FALSE(Files::Read("profile.txt"));
    EXPECT_EQ(read("profile.txt.damaged/inside"), "kept");
    platform.reset();
  }
}

TEST_F(StoreTest, StoringThatFailsIsToldOnceUntilItHasWorkedAgain) {
  Start();
  StoreFrame(1);
  EXPECT_EQ(Platform::TakeSavingTrouble(), std::nullopt);
  {
    const FullDisk full;
    StoreFrame(2);
    EXPECT_EQ(Platform::TakeSavingTrouble(), "the disk is full");
    StoreFrame(3);
    EXPECT_EQ(Platform::TakeSavingTrouble(), std::nullopt);
  }
  // Nothing changes any more, and yet it is stored.
  for (int frame = 0; frame < 60; ++frame) Platform::Commit();
  EXPECT_EQ(dir.Read("a.txt"), "3");
  EXPECT_EQ(Platform::TakeSavingTrouble(), std::nullopt);
  {
    const FullDisk full;
    StoreFrame(4);
    EXPECT_EQ(Platform::TakeSavingTrouble(), "the disk is full");
  }
  Start();
  ExpectFrame(4);
}

// What is not stored is known from its first change, and stored at once when asked, with no frame.
TEST_F(StoreTest, SaysWhatIsUnsavedAndStoresItWhenAsked) {
  Start();
  Store::Get().placesInBackground = true;
  StoreFrame(1);
  EXPECT_EQ(Platform::Unsaved(), std::nullopt);
  EXPECT_TRUE(Platform::StoreNow());
  {
    const FullDisk full;
    StoreFrame(2);
    const auto unsaved = Platform::Unsaved();
    ASSERT_TRUE(unsaved);
    EXPECT_EQ(unsaved->why, "the disk is full");
    EXPECT_LE(unsaved->since, Clock::LocalNow());
    StoreFrame(3);
    EXPECT_EQ(Platform::Unsaved()->since, unsaved->since);
    EXPECT_FALSE(Platform::StoreNow());
  }
  EXPECT_TRUE(Platform::StoreNow());
  EXPECT_EQ(Platform::Unsaved(), std::nullopt);
  ExpectFrame(3);
}

// Rights taken from the folder leave the store writable, and every change tries the files again.
TEST_F(StoreTest, AFileThatCannotBePlacedIsLoggedOnceUntilItHasBeen) {
  GiveToPlayer(dir.Path());
  int said[2];
  ASSERT_EQ(pipe(said), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(said[0]);
    dup2(said[1], STDERR_FILENO);
    if (geteuid() == 0 && (setgid(kPlayer) != 0 || setuid(kPlayer) != 0)) _exit(2);
    Start();
    StoreFrame(1);
    for (const int last : {14, 17}) {
      chmod(dir.Path().c_str(), 0500);
      for (int frame = last - 12; frame <= last; ++frame) StoreFrame(frame);
      chmod(dir.Path().c_str(), 0700);
      StoreFrame(last + 1);
    }
    _exit(0);
  }
  close(said[1]);
  const std::string log = ReadToEnd(said[0]);
  int status;
  waitpid(child, &status, 0);
  ASSERT_EQ(status, 0) << log;
  const auto count = [&](const std::string& text) {
    int found = 0;
    for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++found;
    return found;
  };
  EXPECT_EQ(count("cannot write"), 4) << log;
  for (const char* name : {"a.txt", "b.txt"})
    EXPECT_EQ(count(fmt::format("cannot write {}: Permission denied\n", dir.PathOf(name))), 2) << log;
  Start();
  ExpectFrame(18);
}

// Opening a store of an older layout writes to it, which a full disk refuses.
TEST_F(StoreTest, AStoreThatCannotBeOpenedForWantOfRoomStopsTheStart) {
  Start();
  StoreFrame(1);
  platform.reset();
  sqlite3* older = nullptr;
  sqlite3_open(dir.PathOf("preferences.db").c_str(), &older);
  ASSERT_EQ(sqlite3_exec(older, "DROP TABLE journal", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(older);
  {
    const FullDisk full;
    EXPECT_THROW(Start(), StartError);
  }
  Start();
  EXPECT_EQ(Prefs::GetString("game"), "1");
}

// A disk that has room for the file but not for a longer log. The run ends as if killed.
TEST_F(StoreTest, ALogThatCannotGrowIsEmptiedIntoTheFile) {
  const pid_t child = fork();
  if (child == 0) {
    Start();
    for (int frame = 1; frame <= 20; ++frame) StoreFrame(frame);
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur =
        std::max(Disk::SizeOf(dir.PathOf("preferences.db-wal")), Disk::SizeOf(dir.PathOf("preferences.db")));
    setrlimit(RLIMIT_FSIZE, &limit);
    for (int frame = 21; frame <= 200; ++frame) StoreFrame(frame);
    _exit(Platform::TakeSavingTrouble() ? 1 : 0);
  }
  int status;
  waitpid(child, &status, 0);
  EXPECT_EQ(status, 0);
  Start();
  ExpectFrame(200);
}

// Whatever ends a transaction early undoes it, so that the next one can begin.
TEST_F(StoreTest, ATransactionCutShortByAnyExceptionIsUndone) {
  Database database(dir.PathOf("preferences.db"));
  const std::function<void()> failures[] = {[] { throw std::bad_alloc(); },
                                            [] { throw std::runtime_error("a fault"); }};
  for (const auto& fail : failures) {
    EXPECT_ANY_THROW(database.Transaction([&] {
      database.Put(Database::Preferences, "coins", 900);
      fail();
    }));
    EXPECT_NO_THROW(database.Transaction([&] { database.Put(Database::Preferences, "game", "after"); }));
  }
  const auto rows = database.Load(Database::Preferences);
  EXPECT_FALSE(rows.contains("coins"));
  EXPECT_EQ(rows.at("game"), Prefs::Value("after"));
}

// The last changes are stored as the platform closes, which can run out of memory as a frame's commit can.
TEST_F(StoreTest, RunningOutOfMemoryAsThePlatformClosesEndsTheGameAndKeepsWhatWasStored) {
  Start();
  StoreFrame(1);
  EXPECT_EXIT(
      {
        Prefs::SetInt("coins", 2);
        Files::Write("a.txt", "2");
        sqlite3_hard_heap_limit64(1);
        platform.reset();
      },
      testing::ExitedWithCode(1),
      testing::HasSubstr("error: Morvath ran out of memory, and has ended. What it had stored is kept.\n"));
  platform.reset();
  Start();
  ExpectFrame(1);
}

}  // namespace
