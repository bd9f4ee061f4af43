/*
 * Drives the app from launch through the privacy panel to the main menu and checks what it
 * fetches, stores and shows on the way. A test first sets up its surroundings, such as `settings`,
 * a file in the data directory or a loopback server, and calls `Start()` only then. After that it
 * taps nodes by name, waits for a scene or text, and reads preferences, files or the virtual
 * device. The last test needs no running app and calls the update checker directly.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "app/update/GameUpdateChecker.h"
#include "engine/Engine.h"
#include "engine/draw/Graphic.h"
#include "platform/VirtualDevice.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"
#include "support/app/AppTest.h"
#include "support/app/FlowTest.h"

namespace {

constexpr auto kMenu = "Main_Menu_template";

using StartupTest = FlowTest;

// Two starts on one profile. The session count is 0 until the acceptance and 2 after the second
// start, so each start adds one and waiting at the panel adds none.
TEST_F(StartupTest, AsksForAcceptanceOnceAndFetchesNothingBeforeIt) {
  LoopbackServer server;
  server.Serve("/values", R"({"default_reward_coins": "77"})");
  settings = R"({"remoteConfigUrl": ")" + server.Url("/values") + "\"}";

  Start();
  WaitFor("AcceptAndContinueButton");
  Back();
  // Nothing is expected to happen here, so the checks below mean something only after time in
  // which a scene change or a request could have come.
  Wait(10);
  EXPECT_EQ(Scene(), "Splash_template");
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_EQ(PrefInt("session_count"), 0);

  Tap("AcceptAndContinueButton");
  WaitForScene(kMenu);
  EXPECT_THAT(PrefString("PrivacyPolicyAccepted20240709"), testing::HasSubstr(R"("isAccepted":true)"));
  EXPECT_EQ(PrefString("REMOTE_CACHEdefault_reward_coins"), "77");
  Kill();

  // With the server stopped, "77" can only come from the stored preference. Acceptance is not
  // tapped again either: the menu has to come by itself.
  server.Stop();
  Start();
  WaitForScene(kMenu, 3);
  EXPECT_EQ(PrefInt("session_count"), 2);
  EXPECT_EQ(PrefString("REMOTE_CACHEdefault_reward_coins"), "77");
}

// The record breaks off inside a key, so it cannot be parsed as JSON. Besides the guest, the test
// wants the unreadable text byte for byte in a second file with the suffix `.damaged`.
TEST_F(StartupTest, ADamagedProfileStartsAGuestAndIsKept) {
  const std::string damaged = R"({"data":{"name":"Ada","car)";
  dataDir.Write("Key_player_info_save.txt", damaged);
  Start();
  Tap("AcceptAndContinueButton");
  WaitForScene(kMenu);
  WaitForText("Guest");
  EXPECT_EQ(dataDir.Read("Key_player_info_save.txt.damaged"), damaged);
}

using SplashTest = AppTest;

// The privacy panel covers the bar, which runs on behind it all the same.
TEST_F(SplashTest, TheLoadingBarGoesOnFillingWhileThePlayerReads) {
  Start();
  WaitFor("AcceptAndContinueButton");
  // This pointer into the scene is used again after the wait. That works because acceptance is not
  // tapped, which keeps the splash scene loaded.
  const Node* bar = Engine::Get().SceneRoot().Find("Loader")->Find("Bar");
  const float fill = bar->Get<Graphic>()->Fill();
  Wait(0.25);
  EXPECT_TRUE(bar->IsActive());
  EXPECT_NE(bar->Get<Graphic>()->Fill(), fill);
}

// As on a desktop without a browser: the opener fails, and the player learns where to go.
TEST_F(SplashTest, ALinkThatTheMachineCannotOpenIsNamedSoThatThePlayerCanOpenItByHand) {
  settings = R"({"links": {"terms": "https://terms.test/morvath", "feedback": "http://127.0.0.1/f"}})";
  TempDir bin;
  // Two shell scripts take the place of the system's opener, told apart by exit status: 1 for
  // failure, 0 for success. They need the execute permission set below to be run at all.
  for (const auto& [name, status] : {std::pair{"fails", 1}, {"opens", 0}}) {
    bin.Write(name, "#!/bin/sh\nexit " + std::to_string(status) + "\n");
    std::filesystem::permissions(bin.PathOf(name), std::filesystem::perms::owner_all);
  }
  Start();
  WaitFor("AcceptAndContinueButton");
  // The working opener has to go first: the check that no message appears would prove nothing once
  // the failing one had brought it up.
  VirtualDevice::SetUrlOpener(bin.PathOf("opens"));
  Tap("TermsButton");
  Wait(1);
  EXPECT_FALSE(ShowsText("Open this address"));

  VirtualDevice::SetUrlOpener(bin.PathOf("fails"));
  Tap("TermsButton");
  WaitForText("Open this address");
  EXPECT_THAT(Text("Message"), testing::EndsWith("\nhttps://terms.test/morvath"));
  Tap("NeutralButton");
  Tap("AcceptAndContinueButton");
  WaitForScene(kMenu);
  // The message was closed on the splash screen and must not return in the menu. This also makes
  // sure that the feedback link below raises a message of its own.
  EXPECT_FALSE(ShowsText("Open this address"));
  Tap("CollectButton");  // The welcome coins.
  Tap("BtnSettings");
  Tap("BtnFeedback");
  WaitForText("Open this address");
  EXPECT_THAT(Text("Message"), testing::EndsWith("\nhttp://127.0.0.1/f"));
  Tap("NeutralButton");
  Wait(1);
  EXPECT_FALSE(ShowsText("Open this address"));
}

// Brings the player to the update prompt, with the update record coming from a server as a remote
// value. The server is a member because it has to outlive the call of `StartWithUpdate`.
class UpdatePromptTest : public AppTest {
 protected:
  // `record` lands inside a JSON string, so its quotes must arrive already escaped:
  // `{\"currentVersion\":20240710}` is served as text that itself holds JSON.
  void StartWithUpdate(const std::string& record) {
    _server.Serve("/values", R"({"app_update": ")" + record + "\"}");
    settings = R"({"remoteConfigUrl": ")" + _server.Url("/values") +
               R"(", "links": {"store": "https://store.test"}})";
    Start();
    Tap("AcceptAndContinueButton");
    WaitForText(kMessage);
    Wait(2);
  }

  static constexpr auto kMessage = "New version of the game is available.";

 private:
  LoopbackServer _server;
};

TEST_F(UpdatePromptTest, ALightUpdateHasTwoButtonsAndYieldsToTheBackKey) {
  StartWithUpdate(R"({\"currentVersion\":20240710})");
  EXPECT_EQ(Text("PositiveButton"), "Update Now");
  EXPECT_EQ(Text("NegativeButton"), "Update Later");
  Back();
  Wait(1);
  EXPECT_FALSE(ShowsText(kMessage));
  EXPECT_TRUE(VirtualDevice::Observed().urls.empty());
}

// The second tap on the button finds it only if the first left the prompt open, and the two equal
// addresses show that each tap opened the store once.
TEST_F(UpdatePromptTest, AHardUpdateOpensTheStoreAndNothingClosesIt) {
  StartWithUpdate(R"({\"hardUpdateAt\":20240710})");
  Back();
  TapAt({20, 700});
  Tap("NeutralButton");
  Tap("NeutralButton");
  Wait(1);
  EXPECT_TRUE(ShowsText(kMessage));
  EXPECT_THAT(VirtualDevice::Observed().urls,
              testing::ElementsAre("https://store.test", "https://store.test"));
  EXPECT_FALSE(CanTap("CloseButton"));
}

TEST(GameUpdateCheckerTest, ANewerStoreVersionCallsEachHandlerOnce) {
  static int calls = 0;
  // A lambda converts to a plain function pointer only without captures, which is why the counter
  // is static.
  void (*handler)() = [] { ++calls; };
  // The handler is listed twice and two versions are checked, yet the total must be 1: one version
  // stays silent, and the duplicate adds no second call.
  GameUpdateChecker::onHardUpdateRequired = {handler, handler};
  GameUpdateChecker::CheckIfUpdateRequired(20240709);
  GameUpdateChecker::CheckIfUpdateRequired(20240710);
  EXPECT_EQ(calls, 1);
}

}  // namespace
