/*
 * Runs a headless platform on a temporary directory and checks its clock, sounds, assets, opening
 * of addresses and device identifier. Time moves with frames, 60 to the second, so tests step it
 * by counting frames instead of sleeping. For addresses, small shell scripts stand in for the
 * desktop's opener and write down the arguments they get, which the tests read back from the
 * directory.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/Files.h"
#include "platform/Launcher.h"
#include "platform/Platform.h"
#include "platform/VirtualDevice.h"
#include "support/TempDir.h"

namespace {

using namespace std::chrono;

class DeviceTest : public testing::Test {
 protected:
  void Start() {
    platform.emplace(
        PlatformOptions{.dataDir = dir.Path(), .headless = true, .clock = "2027-03-01T23:59:59"});
  }
  void Frames(int count) {
    while (count-- > 0) Platform::BeginFrame();
  }

  TempDir dir;
  // Declared after the directory, so it is destroyed first, while its files still exist. A second
  // Start ends the old platform before it makes the new one.
  std::optional<Platform> platform;
};

TEST_F(DeviceTest, TheClockStartsAtTheLocalTimeAndFollowsFramesAndShifts) {
  // POSIX counts offsets west of Greenwich, so this zone is 5:30 ahead of UTC.
  setenv("TZ", "EAST-5:30", 1);
  Start();
  // One second, which takes the local clock from 23:59:59 to midnight.
  Frames(60);
  EXPECT_TRUE(Clock::LocalNow() == local_days(2027y / 3 / 2));
  VirtualDevice::ShiftClock(-1800);
  // Half an hour back from midnight is 23:30 local time, and 5:30 less is 18:00 UTC on the same
  // day.
  EXPECT_TRUE(Clock::UtcNow() == sys_days(2027y / 3 / 1) + 18h);
}

TEST_F(DeviceTest, AnEffectPlaysForTheLengthOfItsClip) {
  Start();
  Audio::PlayEffect("level_up", 1);
  Frames(6);
  EXPECT_TRUE(Audio::IsEffectPlaying());
  // The clip must have ended by frame 306, or 5.1 seconds, though it still played at 0.1.
  Frames(300);
  EXPECT_FALSE(Audio::IsEffectPlaying());
}

TEST_F(DeviceTest, AMissingAssetIsAFaultThatNamesIt) {
  Start();
  Audio::PlayEffect("nothing", 1);
  EXPECT_EQ(Files::ReadAsset("data/nothing.json"), "");
  // An effect's fault names the file with its folder and ending, while an asset's gives the path
  // as asked for.
  EXPECT_EQ(Console::TakeFaults(), (std::vector<std::string>{"missing asset sounds/nothing.wav",
                                                             "missing asset data/nothing.json"}));
}

TEST_F(DeviceTest, OpensOnlyWebAddressesAndShippedPages) {
  Start();
  for (const char* url : {"", "--help", "file:///", "../morvath", "http://localhost/a", "pages/about.html"})
    Device::OpenUrl(url);
  EXPECT_EQ(VirtualDevice::Observed().urls,
            (std::vector<std::string>{"http://localhost/a", "pages/about.html"}));
}

// Openers of our own, in place of the desktop's.
class UrlOpenerTest : public DeviceTest {
 protected:
  std::string Opener(std::string_view name, std::string_view script) {
    // Each argument goes on a line of its own, so an address split in two would show as two lines.
    dir.Write(name,
              "#!/bin/sh\nprintf '%s\\n' \"$@\" >> " + dir.PathOf("asked") + "\n" + std::string(script));
    std::filesystem::permissions(dir.PathOf(name), std::filesystem::perms::owner_all);
    return dir.PathOf(name);
  }
  std::vector<std::string> failures;
};

// The address is one argument, which no shell reads.
TEST_F(UrlOpenerTest, AnAddressThatNoProgramOpensIsReportedOnce) {
  const std::string address = "http://localhost/a?b=1&c=$HOME;ls";
  Start();
  // Success, a failing exit code, death by a signal and a program that does not exist; all but the
  // first must be reported.
  for (const auto& [opener, fails] : {std::pair{Opener("opens", "exit 0"), false},
                                      {Opener("fails", "exit 1"), true},
                                      {Opener("dies", "kill -9 $$"), true},
                                      {dir.PathOf("missing"), true}}) {
    SCOPED_TRACE(opener);
    failures.clear();
    VirtualDevice::SetUrlOpener(opener);
    Device::OpenUrl(address, [this](const std::string& failed) { failures.push_back(failed); });
    // More than one frame, so that a second report of the same failure would be seen.
    Frames(3);
    EXPECT_EQ(failures, fails ? std::vector{address} : std::vector<std::string>{});
  }
  // Three lines for four openers, as the missing one never ran.
  EXPECT_EQ(dir.Read("asked"), address + '\n' + address + '\n' + address + '\n');
}

TEST_F(UrlOpenerTest, ANameWithoutASchemeGoesToTheOpenerAsAShippedPage) {
  Start();
  VirtualDevice::SetUrlOpener(Opener("opens", "exit 0"));
  Device::OpenUrl("pages/about.html");
  Frames(1);
  EXPECT_TRUE(dir.Read("asked").starts_with("file:///")) << dir.Read("asked");
  EXPECT_TRUE(dir.Read("asked").ends_with("/pages/about.html\n")) << dir.Read("asked");
}

// The game goes on while a browser starts.
TEST_F(UrlOpenerTest, TheLauncherHearsOfAnEndWithoutWaitingForIt) {
  std::vector<bool> ends;
  Launcher::Start({Opener("slow", "sleep 0.5; exit 1")}, [&](bool succeeded) { ends.push_back(succeeded); });
  // The script still sleeps at this point, so a call that does not wait has nothing to report.
  Launcher::Advance(false);
  EXPECT_TRUE(ends.empty());
  Launcher::Advance(true);
  EXPECT_EQ(ends, std::vector<bool>{false});
}

TEST_F(DeviceTest, TheIdentifierLastsAsLongAsItsFile) {
  Start();
  const std::string id = Device::Identifier();
  Start();
  EXPECT_EQ(Device::Identifier(), id);
  dir.Write("device_id", "damaged");
  // No restart comes between, so the identifier is read from its file again, found unusable and
  // replaced by a new one.
  EXPECT_NE(Device::Identifier(), id);
  EXPECT_EQ(Device::Identifier().size(), id.size());
}

}  // namespace
