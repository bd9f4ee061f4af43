#include <gtest/gtest.h>

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/Files.h"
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
  std::optional<Platform> platform;
};

TEST_F(DeviceTest, TheClockStartsAtTheLocalTimeAndFollowsFramesAndShifts) {
  setenv("TZ", "EAST-5:30", 1);
  Start();
  Frames(60);
  EXPECT_TRUE(Clock::LocalNow() == local_days(2027y / 3 / 2));
  VirtualDevice::ShiftClock(-1800);
  EXPECT_TRUE(Clock::UtcNow() == sys_days(2027y / 3 / 1) + 18h);
}

TEST_F(DeviceTest, AnEffectPlaysForTheLengthOfItsClip) {
  Start();
  Audio::PlayEffect("level_up", 1);
  Frames(6);
  EXPECT_TRUE(Audio::IsEffectPlaying());
  Frames(300);
  EXPECT_FALSE(Audio::IsEffectPlaying());
}

TEST_F(DeviceTest, AMissingAssetIsAFaultThatNamesIt) {
  Start();
  Audio::PlayEffect("nothing", 1);
  EXPECT_EQ(Files::ReadAsset("data/nothing.json"), "");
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

TEST_F(DeviceTest, TheIdentifierLastsAsLongAsItsFile) {
  Start();
  const std::string id = Device::Identifier();
  Start();
  EXPECT_EQ(Device::Identifier(), id);
  dir.Write("device_id", "damaged");
  EXPECT_NE(Device::Identifier(), id);
  EXPECT_EQ(Device::Identifier().size(), id.size());
}

}  // namespace
