/*
 * Tests the buttons that offer a reward for an ad, by tapping them and reading the screen, the
 * callbacks and the analytics names. StartAds has to run before a tap that needs an ad, and
 * WatchRewardedAd then sits the ad out and closes it.
 */
#include "ads/AdsTest.h"
#include "ads/buttons/RewardMultiplierWithAd.h"
#include "ads/buttons/RewardedAdButton.h"
#include "ads/buttons/RewardedVideoAdBtn.h"
#include "core/timers/CountDownTimer.h"
#include "player/rewards/IRewardCollector.h"

namespace {

using AdButtonsTest = AdsTest;

// Takes the place of the component that pays rewards out. It keeps each panel request and opens
// nothing, so a test can inspect the request and call onCollected itself.
struct RecordingCollector : Component, IRewardCollector {
  void CollectCurrency(int, ECurrency, CollectOptions) override {}
  void CollectXp(int, CollectOptions) override {}
  void ShowPanelToCollectCurrency(CollectPanelRequest request) override { panels.push_back(request); }

  std::vector<CollectPanelRequest> panels;
};

TEST_F(AdButtonsTest, TheMultiplierPaysOnceAndOnlyForItsOwnAd) {
  StartAds();
  std::vector<int> paid;
  BuildRewardMultiplierWithAd(Root(), {})
      .SetButton(
          75, 1.5f, [&](int amount) { paid.push_back(amount); }, {}, "Get", "_FROM_SPIN_WHL");
  EXPECT_EQ(Text("Multiplier"), "1.5x\nOffer");
  // 75 times 1.5 is 112.5, and the half is dropped, both here and in the payment.
  EXPECT_EQ(Text("Amount"), "112  ");

  Tap("BtnRewardMultiplierWithAd");
  Wait(1);
  Tap("SkipButton");
  Wait(2);
  // The button's own ad was skipped, and now another asker's ad runs to its end. That success must
  // not be taken for the button's.
  AdsController::ShowRewardAds(asker, {.source = "_FROM_EMOJI"});
  WatchRewardedAd();
  EXPECT_TRUE(paid.empty());

  analytics.clear();
  Tap("BtnRewardMultiplierWithAd");
  WatchRewardedAd();
  // The offer is used up: this tap may add neither a payment nor an analytics name to the lists
  // below.
  Tap("BtnRewardMultiplierWithAd");
  EXPECT_EQ(paid, std::vector{112});
  EXPECT_EQ(analytics, (Texts{"RWD_AD_ATMPT_FOR_2X", "RWD_AD_ATMPT_FOR_2X_FROM_SPIN_WHL", "RWD_AD_ATMPT",
                              "RWD_AD_VIEW", "RWD_AD_VIEW", "RWD_AD_VIEW_FOR_2X_FROM_SPIN_WHL"}));
}

TEST_F(AdButtonsTest, AChainSlotOpensTheCollectPanelAndLocksItself) {
  StartAds();
  RemoteConfigHelper::CollectMultiplierFreeRewards = 3;
  auto& panels = Root().Attach<RecordingCollector>().panels;
  auto& slot = BuildRewardedVideoAdBtn(Root(), "Slot");
  std::vector<bool> claims;
  asker.Listen(slot.OnClaim, [&](bool dataOnly) { claims.push_back(dataOnly); });

  slot.SetValues(2, ECurrency::gem, 4, false);
  slot.LockUnlockRewards(false);
  Tap("ClaimButton");
  WatchRewardedAd();
  ASSERT_EQ(panels.size(), 1);
  EXPECT_EQ(analytics.back(), "RWD_AD_VIEW_FROM_FREE_RWD_2");
  // The player has already watched an ad for this reward, so the configured 3 is not offered on
  // top; the slot further down, which needs no ad, does get it.
  EXPECT_EQ(panels[0].rewardMultiplierWithAd, 1);
  EXPECT_EQ(panels[0].currency, ECurrency::gem);
  // Locked while the collect panel is still open, before onCollected runs, so a second tap cannot
  // claim the reward again.
  EXPECT_FALSE(CanTap("ClaimButton"));
  panels[0].onCollected();
  EXPECT_EQ(claims, (std::vector{true, false}));

  slot.SetValues(3, ECurrency::coin, 400, true);
  slot.SetRewardDetails(1);
  EXPECT_EQ(Text("Amount"), "400");
  slot.LockUnlockRewards(false);
  Tap("ClaimButton");
  ASSERT_EQ(panels.size(), 2);
  EXPECT_EQ(panels[1].rewardAmount, 400);
  EXPECT_EQ(panels[1].rewardMultiplierWithAd, 3);
}

TEST_F(AdButtonsTest, TheGeneralButtonWaitsForAnAdAndItsCountdown) {
  auto& button = BuildRewardedAdButton(Root(), {}, {.UseDefaultMessage = false});
  Frames(2);
  EXPECT_EQ(Text("RewardedAdButton"), "Loading...");
  EXPECT_FALSE(CanTap("RewardedAdButton"));

  // The end is 15 seconds away and StartAds waits 5, so about 10 are left; the pattern allows one
  // second either way.
  button.GetCountDownTimer().SaveEndTimer(Clock::LocalNow() + std::chrono::seconds(15));
  StartAds();
  EXPECT_THAT(Text("RewardedAdButton"), testing::MatchesRegex("00:(09|10|11)"));
  EXPECT_FALSE(CanTap("RewardedAdButton"));

  Wait(11);
  EXPECT_EQ(Text("RewardedAdButton"), "Get 200 coins");
  const int coins = Coins();
  Tap("RewardedAdButton");
  WatchRewardedAd();
  EXPECT_EQ(Coins(), coins + 200);
}

TEST_F(AdButtonsTest, TheGeneralButtonCanHideUntilThereIsAnAdAndLeadToTheFreeRewards) {
  int requests = 0;
  asker.Listen(RewardedAdButton::OnFreeRewardsRequested, [&] { ++requests; });
  auto& button =
      BuildRewardedAdButton(Root(), {}, {.HideAtFirstIfNoAds = true, .ConfirmBeforeShowingAds = true});
  Frames(2);
  EXPECT_FALSE(Has("RewardedAdButton"));
  StartAds();
  button.SetAdsLimitCount(3);
  EXPECT_EQ(Text("Limit"), "3");
  button.SetAdsLimitCount(0);
  EXPECT_FALSE(Has("Limit"));
  // An ad is ready by now, yet the tap must lead to one request for the free rewards and no ad.
  Tap("RewardedAdButton");
  Wait(1);
  EXPECT_EQ(requests, 1);
  EXPECT_FALSE(Has("RewardedAd"));
}

}  // namespace
