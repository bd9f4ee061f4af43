#include "core/storage/FileCRUD.h"
#include "player/achievements/AchievementData.h"
#include "support/LoopbackServer.h"
#include "support/app/FlowTest.h"
#include "support/app/TableTest.h"

namespace {

constexpr auto kMenu = "Main_Menu_template";

class AchievementFlowTest : public TableTest<FlowTest> {
 protected:
  // Leaves the player at the menu with one achievement to claim.
  void StartWithClaim(int coins, int xp, int gems) {
    const AchievementData earned{.achievementName = "earned",
                                 .item = {.identifier = "earned", .detail = "Earned before"},
                                 .rewards = {{coins, "coin"}, {xp, "xp"}, {gems, "gem"}},
                                 .unlockCondition = {"review", 1, 1}};
    WithData([&] {
      Prefs::SetInt("reset", 0);
      Prefs::SetInt("gem", 3);
      FileCRUD::SaveToFile(JsonHelper::ToJson(std::vector{earned}), "KEY_store_achievement_data");
    });
    Start();
    OpenPanel();
  }
  void OpenPanel() {
    WaitForScene(kMenu);
    Wait(2);
    if (CanTap("CloseButton")) Tap("CloseButton");  // The day's reward pop-up.
    Tap("AchievementOpenButton");
    WaitFor("BtnGo");
    Wait(0.5);
  }
  std::array<int, 3> Wealth() { return {Coins(), Stat("xp"), PrefInt("gem")}; }
};

TEST_F(AchievementFlowTest, TricksCompleteAnAchievementWhoseToastShowsAndWhoseProgressIsKept) {
  Resume({.bids = {3, 1, 1, 1}});
  PlayUntil([](const Screen& screen) { return screen.ShowsText("Take 10 tricks"); });
  EXPECT_EQ(Stat("haat_win"), 10);
  Kill();

  WithData([] { Prefs::DeleteKey(kSavedGameKey); });
  Start();
  OpenPanel();
  EXPECT_TRUE(CanTap("BtnClaim"));
}

TEST_F(AchievementFlowTest, AClaimsRewardsFlyInAndAreCreditedOnce) {
  StartWithClaim(700, 40, 2);
  const Vec2 claim = State().Find("BtnClaim")->pixel;
  TapAt(claim);
  TapAt(claim);
  EXPECT_EQ(Coins(), kCoins) << "they are still in the air";
  Wait(6);
  const std::array expected{kCoins + 700, 40, 5};
  EXPECT_EQ(Wealth(), expected);
  EXPECT_TRUE(Has("TxtClaimed"));

  Quit();
  Start();
  OpenPanel();
  EXPECT_FALSE(Has("BtnClaim"));
  EXPECT_EQ(Wealth(), expected);
}

TEST_F(AchievementFlowTest, AKillWhileTheRewardsFlyLosesNone) {
  StartWithClaim(700, 40, 2);
  Tap("BtnClaim");
  WaitUntil([&](const Screen&) { return Coins() > kCoins; });
  ASSERT_LT(Coins(), kCoins + 700);
  Kill();
  Start();
  OpenPanel();
  EXPECT_FALSE(Has("BtnClaim"));
  EXPECT_EQ(Wealth(), (std::array{kCoins + 700, 40, 5}));
}

TEST_F(AchievementFlowTest, ClaimedXpThatReachesALevelBringsItsReward) {
  StartWithClaim(0, 150, 0);
  Tap("BtnClaim");
  Tap("CollectButton");
  Wait(6);
  EXPECT_EQ(PrefInt("KeyLastLevel"), 2);
  EXPECT_GT(Coins(), kCoins);
}

TEST_F(AchievementFlowTest, ADownloadedAchievementIsListedAndStaysWithoutItsServer) {
  LoopbackServer server;
  server.Serve("/values", R"({"achievements_v1": ")" + server.Url("/goals") + "\"}");
  server.Serve("/goals",
               R"([{"achievementName": "gift", "item": {"identifier": "gift", "detail": "Say hello"},
      "rewards": [{"amount": 77, "itemIdentifier": "coin"}],
      "unlockCondition": {"identifier": "review", "valueToUnlock": 1, "valueObtained": 1}}])");
  settings = R"({"remoteConfigUrl": ")" + server.Url("/values") + "\"}";
  Start();
  OpenPanel();
  EXPECT_TRUE(ShowsText("Say hello"));
  Kill();

  Start();
  SetOnline(false);
  OpenPanel();
  Tap("BtnClaim");
  Wait(5);
  EXPECT_EQ(Coins(), kCoins + 77);
}

}  // namespace
