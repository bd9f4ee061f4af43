/*
 * Tests how ads of each format are loaded, retried, shown and taken down, against a scripted
 * network that counts the requests per format. Load times are measured between those requests.
 * Absences are played by taking the focus away and moving the clock, and reports are read back
 * from the analytics events or the journal file.
 */
#include "ads/AdsTest.h"
#include "core/Settings.h"
#include "core/log/PrintLog.h"
#include "platform/AppServices.h"
#include "platform/Files.h"
#include "platform/Prefs.h"
#include "ui/panels/ScenePanelsManager.h"

namespace {

class MediationTest : public AdsTest {
 protected:
  // The whole seconds between the next loads of the format.
  std::vector<int> Gaps(AdFormat format, int count) {
    std::vector<int> gaps;
    for (int i = 0; i < count; ++i) {
      // Each round starts where the last one saw its request, so the results are the waits between
      // successive loads.
      const double start = Time::RealNow();
      const int before = ScriptOf(format).requests;
      WaitUntil([&] { return ScriptOf(format).requests > before; }, 400);
      // The cast cuts the fraction off, so 0.1 is added for a gap measured slightly short: 19.95
      // counts as 20.
      gaps.push_back(static_cast<int>(Time::RealNow() - start + 0.1));
    }
    return gaps;
  }

  bool ReturnShowsAnAd(double secondsAway) {
    SetFocus(false);
    // Moves the clock without running the game, as when the app is suspended; a Wait here would
    // keep it running.
    VirtualDevice::ShiftClock(secondsAway);
    SetFocus(true);
    Wait(0.2);
    return Has("AppOpenAd");
  }
};

TEST_F(MediationTest, FirstLoadsComeASecondApartAndKeepTheKeysOutOfTheLog) {
  // All the values share one word, so a single search per log line finds any of them.
  Settings::Get().ads = {"secret-key", "secret-1", "secret-2", "secret-3", "secret-4", "secret-5"};
  asker.Listen(PrintLog::OnLogMessage,
               [](const std::string& line) { EXPECT_EQ(line.find("secret"), line.npos); });
  ads.Init();
  EXPECT_EQ(Gaps(AdFormat::Rewarded, 1), std::vector{0});
  // Each gap is counted from the load before, so the list is also the order in which the formats
  // start.
  for (const auto format : {AdFormat::Banner, AdFormat::Rectangle, AdFormat::Interstitial, AdFormat::AppOpen})
    EXPECT_EQ(Gaps(format, 1), std::vector{1}) << NameOf(format);
  EXPECT_EQ(network.Sdk().GetDataProcessing().options, Texts{"LDU"});
  Wait(1);
  EXPECT_TRUE(Screen::Read().nodes.empty());
}

TEST_F(MediationTest, FailedLoadsBackOffUntilSomebodyWantsAnAd) {
  ScriptOf(AdFormat::Interstitial).fills = false;
  ads.Init();
  // The first 3 is the format's place in the starting order. After that the wait doubles from 20
  // and stops growing at 330.
  EXPECT_EQ(Gaps(AdFormat::Interstitial, 8), (std::vector{3, 20, 40, 80, 160, 320, 330, 330}));

  Wait(1);
  // Two calls in a row may add just one request, making 9 of 8. The back-off then starts over at
  // 20 instead of staying at 330.
  ads.LoadInterstitialAdsIfNotLoaded();
  ads.LoadInterstitialAdsIfNotLoaded();
  EXPECT_EQ(ScriptOf(AdFormat::Interstitial).requests, 9);
  EXPECT_EQ(Gaps(AdFormat::Interstitial, 1), std::vector{20});
}

TEST_F(MediationTest, TheDocumentedBackOffDoublesUpTo64Seconds) {
  // Makes game time run level with the real time that Gaps measures.
  Time::SetScale(1);
  network.UseDocumentedAdLoadWaitTimeOnFailed = true;
  ScriptOf(AdFormat::Rewarded).fills = false;
  ads.Init();
  EXPECT_EQ(Gaps(AdFormat::Rewarded, 8), (std::vector{0, 2, 4, 8, 16, 32, 64, 64}));
  // Gaps returns as the eighth request goes out, so only seven have failed by then.
  EXPECT_EQ(analytics, Texts(7, "RWD_AD_FAIL"));
}

TEST_F(MediationTest, AnInterstitialOnDemandLoadsOnlyWhenAskedFor) {
  ads.LoadInterstitialAdsOnDemandOnly = true;
  StartAds();
  EXPECT_FALSE(ads.CanShowAdsAtGameEnd());
  // There is no ad to show yet, but asking for one starts the load.
  ads.ShowInterstitialAds("applovin", false);
  Wait(1);
  EXPECT_TRUE(ads.CanShowAdsAtGameEnd());
}

TEST_F(MediationTest, AnAppOpenAdNeedsARealAbsenceAndAGap) {
  StartAds();
  EXPECT_FALSE(ReturnShowsAnAd(3.5));
  SetFocus(false);
  Wait(30);  // The game runs on behind another window.
  SetFocus(true);
  Wait(0.2);
  EXPECT_FALSE(Has("AppOpenAd"));

  ASSERT_TRUE(ReturnShowsAnAd(5));
  Wait(10);
  Tap("ContinueButton");
  Wait(0.2);
  ExpectNothingLeftBehind(false);
  // About 54 seconds after the ad was closed is too soon for another, and about 64 is enough. Both
  // absences are long enough in themselves.
  EXPECT_FALSE(ReturnShowsAnAd(50));
  EXPECT_TRUE(ReturnShowsAnAd(10));
}

// It reads as the zero date, so the player has been away for ages.
TEST_F(MediationTest, ADamagedTimeOfLeavingIsReportedAndCountsAsAnAbsence) {
  AppServices::Start();
  AppServices::SetAnalyticsCollectionEnabled(true);
  StartAds();
  SetFocus(false);
  // Written after the focus is lost, so that it replaces the time stored on leaving.
  Prefs::SetString("Key_last_disconnect_time", "soon");
  SetFocus(true);
  Wait(0.2);
  EXPECT_TRUE(Has("AppOpenAd"));
  EXPECT_FALSE(Prefs::HasKey("Key_last_disconnect_time"));
  EXPECT_THAT(Files::Read(AppServices::kJournalFile).value_or(""),
              testing::HasSubstr("Couldn't parse the stored time.: "));
}

TEST_F(MediationTest, AnAdTakesTheBackKeyAndLeavesAPausedGamePaused) {
  StartAds();
  Root().Attach<ScenePanelsManager>();
  // Back would normally make the scene ask for its exit panel; while an ad is open, that request
  // fails the test.
  asker.Listen(PanelsHandlerEvent::OnRequestExitPanelOpen, [] { ADD_FAILURE() << "The scene got the key"; });
  // The game is paused before the ad opens, so closing the ad must bring back 0, not normal speed.
  Time::SetScale(0);
  ASSERT_TRUE(ReturnShowsAnAd(60));
  Back();
  Wait(0.2);
  EXPECT_FALSE(Has("AppOpenAd"));
  EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(MediationTest, BannersFollowTheirRules) {
  ads.CanShowBannerAd = true;
  StartAds();
  EXPECT_TRUE(Has("BannerAd"));
  ads.ShowBannerAd(GameBannerAdPosition::Bottomright);
  const Vec2 corner = Screen::Read().Find("BannerAd")->pixel;
  EXPECT_TRUE(corner.x > 900 && corner.y > 640);
  ads.HideBannerAd();
  EXPECT_FALSE(Has("BannerAd"));

  ads.ShowRecBannerAd();
  EXPECT_TRUE(Has("RectangleAd") && ads.IsRecBannerBeingShown());
  RemoteConfigHelper::RecBannerAdRule = RecBannerPlacementRule{{.show = false}, 2.5f};
  ServeRules({});
  // The rule now forbids the rectangle, so after this call the one shown earlier must be gone too.
  ads.ShowRecBannerAd();
  EXPECT_FALSE(Has("RectangleAd") || ads.IsRecBannerBeingShown() || ads.IsRecBannerAdLoaded());
  EXPECT_EQ(ads.GetRecBannerCloseButtonDelay(), 2.5f);
  RemoteConfigHelper::RecBannerAdRule->delay_close_btn = 1e9f;
  ServeRules({});
  // A served delay of any size is held to 15 seconds, so the close button cannot be put off for
  // good.
  EXPECT_EQ(ads.GetRecBannerCloseButtonDelay(), 15);
}

TEST_F(MediationTest, DebugModeOpensTheDebugger) {
  ads.IsDebugMode = true;
  // One format without an ad lets the debugger show both states.
  ScriptOf(AdFormat::Banner).fills = false;
  StartAds();
  EXPECT_TRUE(ShowsText("REWARDED: ready") && ShowsText("BANNER: no ad"));
  Tap("CloseButton");
  ExpectNothingLeftBehind(false);
}

TEST_F(MediationTest, AnImpressionIsReportedWithTheUnitOfItsFormat) {
  Settings::Get().ads.rewardedUnitId = "unit-7";
  AppServices::Start();
  AppServices::SetAnalyticsCollectionEnabled(true);
  StartAds();
  AdsController::ShowRewardAds(asker, {});
  WatchRewardedAd();
  const std::string journal = Files::Read(AppServices::kJournalFile).value_or("");
  EXPECT_THAT(journal, testing::ContainsRegex("ad_impression.*AppLovin.*House.*unit-7.*REWARDED.*USD"));
}

TEST_F(MediationTest, NoNetworkHasAnInterstitialForARound) {
  StartAds();
  ASSERT_TRUE(ads.CanShowAdsAtGameEnd());
  // The check above proves that an ad is ready, yet with true as the second argument none opens
  // and the caller just hears "unseen".
  ads.ShowInterstitialAds("applovin", true);
  EXPECT_EQ(events, Texts{"unseen"});
}

}  // namespace
