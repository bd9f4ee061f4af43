#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>

#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Prefs.h"
#include "platform/storage/Store.h"
#include "support/FullDisk.h"
#include "support/TempDir.h"

namespace {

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

}  // namespace
