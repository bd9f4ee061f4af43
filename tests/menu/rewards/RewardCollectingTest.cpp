/*
 * Checks how rewards reach the player's balance: through particles that each carry a portion, a
 * panel with a collect button, and a list summed by kind. The service credits amounts while they
 * fly, blocks the screen until the last flight lands, and settles what is outstanding when its
 * scene is left. Balances are stored outside the scene, so the tests can still read them after it
 * is gone. The fixture sets coins and gems to zero first, which lets the tests compare exact
 * totals.
 */
#include <gmock/gmock.h>

#include <climits>

#include "core/remote/RemoteConfigHelper.h"
#include "engine/time/Time.h"
#include "menu/rewards/collect/ParticlesMover.h"
#include "menu/rewards/collect/RewardCollectingScript.h"
#include "menu/rewards/collect/RewardSingleItem.h"
#include "platform/Prefs.h"
#include "player/currency/Currency.h"
#include "player/profile/Profile.h"
#include "player/rewards/RewardItemList.h"
#include "support/EngineTest.h"

namespace {

using ParticlesMoverTest = EngineTest;

TEST_F(ParticlesMoverTest, ReportsEveryUnitOnceAndThenTheEnd) {
  constexpr int kEnd = -1, kTenth = INT_MAX / 10;
  const struct {
    int total;
    std::vector<int> reports;
  } cases[] = {
      {25, {2, 2, 2, 2, 2, 2, 2, 2, 2, 7, kEnd}},
      {-3, {1, 1, 1, kEnd}},
      {0, {kEnd}},
      {INT_MIN, {kTenth, kTenth, kTenth, kTenth, kTenth, kTenth, kTenth, kTenth, kTenth, kTenth + 7, kEnd}}};
  auto& mover = Root().Add("Mover").Attach<ParticlesMover>();
  for (const auto& [total, expected] : cases) {
    std::vector<int> reports;
    mover.SetValue(total);
    mover.OnValueUpdatedCallback([&](int portion) { reports.push_back(portion); });
    mover.OnAllParticlesEnd([&] { reports.push_back(kEnd); });
    mover.Play(1);
    // The flight has to end within this round, because the callbacks refer to a vector that is
    // gone after it.
    Wait(2);
    EXPECT_EQ(reports, expected);

    // The later cases also take the other ways to fly.
    mover.SpreadAtOnce = mover.InstantiateParticlesFromCenter = false;
    mover.UseSingleMidOffSetPoint = mover.FadeParticleNearTheEnd = true;
    mover.SpreadInterval = 0.01f;
    // This is set after the case with zero, so the flight of the largest total collects directly.
    if (total == 0) mover.SetCoinCollectAnimation(ParticleCollectAnimation::directCollect);
  }
}

class RewardCollectingTest : public EngineTest {
 protected:
  RewardCollectingTest() {
    Currency::SetCurrencyValue(ECurrency::coin, 0);
    Currency::SetCurrencyValue(ECurrency::gem, 0);
    // The next scene gets a service of its own, so a payout left over from the first scene would
    // show up there a second time.
    Engine::Get().DefineScene("Next", [](Node& root) { BuildRewardCollecting(root); });
    Frames(1);
  }

  // The service member belongs to the scene that is left here, so do not use it afterwards; the
  // balances can still be read.
  void LeaveScene() {
    Engine::Get().LoadScene("Next");
    Frames(2);
  }
  static int Coins() { return Currency::GetCurrencyValue(ECurrency::coin); }
  static int Gems() { return Currency::GetCurrencyValue(ECurrency::gem); }
  static int Xp() { return Profile::GetPlayerTotalStats(EPlayerStats::xp); }

  RewardCollectingScript& service = BuildRewardCollecting(Root());
  int completions = 0;
  std::function<void()> count = [this] { ++completions; };
};

TEST_F(RewardCollectingTest, OverlappingFlightsBlockTheScreenUntilTheLastLandsEvenWhilePaused) {
  // With time stopped, the flights can only land if they run independently of the time scale.
  Time::SetScale(0);
  service.CollectCurrency(100, ECurrency::coin, {.onComplete = count});
  Wait(1);
  service.CollectCurrency(50, ECurrency::coin);
  // This flight is for show only: without credit, the 999 coins must not appear in the total of
  // 100 + 50.
  service.CollectCurrency(999, ECurrency::coin, {0, 0}, {100, 100}, {.credit = false});
  ASSERT_TRUE(WaitUntil([this] { return completions == 1; }));
  // The first flight has landed, but the later ones still hold the overlay and the coin display
  // open.
  Wait(0.6);
  EXPECT_TRUE(Root().Find("OverlayPanel")->IsActive());
  EXPECT_TRUE(Root().Find("CoinDisplay")->IsActive());
  Wait(2);
  EXPECT_EQ(Coins(), 150);
  EXPECT_TRUE(Screen::Read().nodes.empty()) << Screen::Read().Describe();
}

TEST_F(RewardCollectingTest, LeavingTheScenePaysWhatIsInTheAirAndOnThePanelOnce) {
  service.CollectCurrency(1000, ECurrency::coin, {.onComplete = count});
  service.CollectXp(30);
  service.ShowPanelToCollectCurrency({.rewardAmount = 7, .currency = ECurrency::gem});
  Wait(1.1);
  // Part of the 1000 coins has landed by now, so leaving must pay the rest and not the full amount
  // again.
  EXPECT_THAT(Coins(), testing::AllOf(testing::Gt(0), testing::Lt(1000)));
  LeaveScene();
  // Leaving once more must add nothing, and the callback has run exactly once.
  LeaveScene();
  EXPECT_EQ(std::tuple(Coins(), Gems(), Xp(), completions), std::tuple(1000, 7, 30, 1));
}

TEST_F(RewardCollectingTest, ANewRequestReplacesTheWaitingReward) {
  service.ShowPanelToCollectCurrency({.rewardAmount = 100, .onCollected = count});
  service.ShowPanelToCollectCurrency({.rewardAmount = 3, .currency = ECurrency::gem});
  Wait(1);
  Tap("CollectButton");
  Wait(3);
  LeaveScene();
  // The replaced 100 coins are neither paid nor reported as collected, not even when the scene is
  // left.
  EXPECT_EQ(std::tuple(Coins(), Gems(), completions), std::tuple(0, 3, 0));
}

TEST_F(RewardCollectingTest, ARewardMayFlyAtOnceOrKeepItsPanelUntilItHasLanded) {
  service.ShowPanelToCollectCurrency({.rewardAmount = 40, .onCollected = count, .autoCollect = true});
  Wait(3);
  EXPECT_EQ(std::tuple(Coins(), completions, service.IsBusy()), std::tuple(40, 1, false));

  service.HideOverlayPanelAfterCollected = true;
  // This request for the display is never withdrawn, so the display must remain after the reward
  // that also used it is done.
  service.ShowCurrencyUI(ECurrency::coin, true);
  service.ShowPanelToCollectCurrency({.rewardAmount = 60});
  Wait(1);
  Tap("CollectButton");
  Wait(1);
  // A second after the tap the coins are still in the air, and the panel must stay until they
  // land.
  EXPECT_TRUE(Has("RewardValue"));
  Wait(3);
  EXPECT_FALSE(Has("RewardValue"));
  EXPECT_TRUE(Root().Find("CoinDisplay")->IsActive()) << "Its first user still wants it.";
}

TEST_F(RewardCollectingTest, ACellShortensAnItemsAmountButNotALooseOne) {
  auto& cell = BuildRewardSingleItem(Root());
  cell.SetActive(true);
  cell.SetData({25'000, "coin"});
  Wait(1);
  // The same 25,000 is written as 25K when it comes from an item and in full when it is set
  // directly.
  EXPECT_EQ(Text("Amount"), "25K");
  cell.SetValues("Coins", "icons/coin", kWhite, 25'000);
  EXPECT_EQ(Text("Amount") + Text("Name"), "25000Coins");
}

TEST_F(RewardCollectingTest, OnlyAMultiplierAboveOneIsOffered) {
  // 1.0000005 is close enough to one to count as one, and NAN must not pass for a larger factor.
  for (float multiplier : {2.f, 1.f, 1.0000005f, 0.5f, 0.f, -3.f, NAN}) {
    service.ShowPanelToCollectCurrency({.rewardAmount = 100, .rewardMultiplierWithAd = multiplier});
    Frames(1);
    EXPECT_EQ(Has("BtnRewardMultiplierWithAd"), multiplier == 2) << multiplier;
  }
}

TEST_F(RewardCollectingTest, TheCollectButtonWaitsForTheRemoteDelay) {
  RemoteConfigHelper::CollectBtnDelay = 2;
  RemoteConfigHelper::CollectBtnInteractableWithVisibility = true;
  service.ShowPanelToCollectCurrency({.rewardAmount = 100});
  Wait(2.5);
  // The button is still closed after 2.5 seconds, although the delay is 2. A second later it must
  // take a tap.
  EXPECT_FALSE(CanTap("CollectButton"));
  Wait(1);
  EXPECT_TRUE(CanTap("CollectButton"));
}

TEST_F(RewardCollectingTest, AListIsSummedByKindAndAlwaysClosesItsPanel) {
  std::vector<RewardData> rewards{{60, "coin"}, {5, "gem"}, {20, "xp"}, {40, "coin"}, {9, "unknown"}};
  RewardItemList::Get().Resolve(rewards);
  // The second list holds only the unknown item. It pays nothing, yet its panel must open, take
  // the tap and close, or the screen would stay blocked.
  for (const auto& list : {rewards, {rewards.back()}}) {
    service.CollectRewards(list);
    Wait(1);
    Tap("CollectButton");
    Wait(3);
    // The coins are summed as 60 + 40 = 100. The totals are the same in both rounds because the
    // second adds nothing.
    EXPECT_EQ(std::tuple(Coins(), Gems(), Xp()), std::tuple(100, 5, 20));
    EXPECT_TRUE(Screen::Read().nodes.empty()) << Screen::Read().Describe();
  }
  LeaveScene();
  EXPECT_EQ(std::tuple(Coins(), Gems(), Xp()), std::tuple(100, 5, 20));
}

}  // namespace
