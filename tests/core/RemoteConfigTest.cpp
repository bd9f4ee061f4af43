/*
 * Follows remote settings through their three sources: shipped defaults, values cached in Prefs by
 * an earlier start, and values fetched from a server once the privacy policy is accepted. An
 * update is announced at launch and again when fetching ends, so the number of updates tells how
 * far a launch got. The tests restart the engine to play several starts of the app and use a
 * loopback server for good and bad replies.
 */
#include "core/Recorder.h"
#include "core/log/PrintLog.h"
#include "core/remote/RemoteConfigHelper.h"
#include "core/state/PrivacyPolicy.h"
#include "platform/Prefs.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using Remote = RemoteConfigHelper;

struct RemoteConfig : EngineTest {
  // Plays one start of the app. Prefs outlast the restart, which is what lets a later launch see
  // cached values.
  Remote& Launch(std::string url, std::vector<RemoteData> defaults = Remote::ShippedDefaults()) {
    Restart();
    updates.seen.clear();
    // The settings are static and outlive a restart; zeroing this one shows that the new launch
    // really set it.
    Remote::RewardedAdCoinValue = 0;
    auto& remote = Root().Attach<Remote>(url, defaults);
    Frames(1);
    return remote;
  }
  Remote& LaunchAndFetch(std::string answer, std::vector<RemoteData> defaults = Remote::ShippedDefaults()) {
    server.Serve("/values", answer);
    auto& remote = Launch(server.Url("/values"), defaults);
    // Acceptance outlasts a restart, so a second call in the same test finds it already given.
    if (!PrivacyPolicy::IsPrivacyPolicyAccepted()) PrivacyPolicy::AcceptPrivacyPolicy();
    // The first update belongs to the launch, the second to the finished fetch.
    EXPECT_TRUE(WaitUntil([&] { return updates.seen.size() == 2; }));
    return remote;
  }

  LoopbackServer server;
  Recorder updates{Remote::ActionConfigDataUpdated};
};

TEST_F(RemoteConfig, TheShippedDefaultsSwitchEveryFeatureOn) {
  // With no address, the values can come from the defaults alone.
  auto& remote = Launch("");
  EXPECT_TRUE(Remote::AppUpdate && Remote::NotificationDataRemote && Remote::RateFrequencyData &&
              Remote::RatePanelDatas && Remote::GameLocationsDataRemote && Remote::LevelUpRewardsDataRemote &&
              Remote::RewardPopUpPriority);
  EXPECT_TRUE(Remote::AdNetworksData && Remote::IntAdRuleForGameDiscard && Remote::IntAdRuleForGameEnd &&
              Remote::IntAdRuleForGameStart && Remote::IntAdRuleForNewGame && Remote::RecBannerAdRule);
  EXPECT_EQ(Remote::DailyRewardsDataRemote.value().dailyRewards.size(), 7u);
  EXPECT_GT(Remote::FreeRewardsDataRemote.value().freeRewards.at(1).reward_value, 0);
  EXPECT_TRUE(remote.FetchValue("collect_btn_always_interactive"));
  EXPECT_FALSE(remote.FetchValue("unknown"));

  PrivacyPolicy::AcceptPrivacyPolicy();
  Frames(2);
  // Acceptance brings the second update even when there is nothing to fetch.
  EXPECT_EQ(updates.seen.size(), 2u);
}

TEST_F(RemoteConfig, NothingIsFetchedBeforeAcceptance) {
  Launch(server.Url("/values"));
  Wait(5);
  EXPECT_THAT(server.Requests(), IsEmpty());
  EXPECT_EQ(updates.seen.size(), 1u);
}

TEST_F(RemoteConfig, FetchedValuesAreNormalisedAndParsedOneByOne) {
  Recorder log(PrintLog::OnLogMessage);
  // Good and bad entries are mixed to show that one failure doesn't spoil the others. Values may
  // be strings, bare numbers, objects or objects packed in a string.
  LaunchAndFetch(R"({"rewarded_ad_coin_value":" 0042","collect_btn_interactable_with_visibility":"tRue",
      "xp_multiplier":1.5,"game_location":"{broken","default_reward_coins":"lots","stranger":"1",
      "rate_frequency":"{\"rateGapDays\":3}","notification_data":{"api_key":"sesame"}})");
  // The cache holds the normalised form: " 0042" is stored as 42 and tRue as True.
  EXPECT_EQ(Prefs::GetString("REMOTE_CACHErewarded_ad_coin_value"), "42");
  EXPECT_EQ(Prefs::GetString("REMOTE_CACHEcollect_btn_interactable_with_visibility"), "True");
  EXPECT_FALSE(Prefs::HasKey("REMOTE_CACHEstranger"));
  // Values that can't be parsed aren't cached, and the shipped ones stay in force, such as 1000
  // coins.
  EXPECT_FALSE(Prefs::HasKey("REMOTE_CACHEgame_location") ||
               Prefs::HasKey("REMOTE_CACHEdefault_reward_coins"));
  EXPECT_EQ(Remote::XpMultiplier, 1.5f);
  EXPECT_EQ(Remote::DefaultRewardCoins, 1000);
  EXPECT_EQ(Remote::GameLocationsDataRemote.value().entryFeeList.size(), 11u);
  EXPECT_EQ(Remote::RateFrequencyData->rateGapDays, 3);
  EXPECT_EQ(Remote::NotificationDataRemote->api_key, "sesame");
  // The key reaches the setting but must not show up in a log message.
  EXPECT_THAT(log.seen, testing::Each(Not(HasSubstr("sesame"))));
}

TEST_F(RemoteConfig, ABadServerLeavesTheCachedValues) {
  LaunchAndFetch(R"({"rewarded_ad_coin_value":"42"})");
  const std::string other = R"({"rewarded_ad_coin_value":"1"})";
  // Launch() resets the coin value to 0, so 42 can only come from the cache. A single update shows
  // that the fetch brought nothing.
  const auto expectCached = [&] {
    Launch(server.Url("/values"));
    Wait(15);
    EXPECT_EQ(Remote::RewardedAdCoinValue, 42);
    EXPECT_EQ(updates.seen.size(), 1u);
  };
  // In order: no JSON, JSON that isn't an object, an error status, a truncated body, and a reply
  // that takes longer than the 15 seconds waited.
  for (const auto& reply : std::vector<LoopbackServer::Reply>{{.body = "<html>"},
                                                              {.body = "[1]"},
                                                              {.body = other, .status = 500},
                                                              {.body = other, .cutShort = true},
                                                              {.body = other, .delaySeconds = 60}}) {
    server.Route("/values", reply);
    expectCached();
  }
  server.Stop();
  expectCached();
}

TEST_F(RemoteConfig, ADamagedCacheEntryLeavesTheShippedValue) {
  Prefs::SetString("REMOTE_CACHErewarded_ad_coin_value", "lots");
  Launch("");
  // The entry isn't a number, so the shipped 200 applies.
  EXPECT_EQ(Remote::RewardedAdCoinValue, 200);
}

TEST_F(RemoteConfig, ALazyValueWaitsForTheNextStart) {
  // The third member marks the value as lazy.
  const std::vector<RemoteData> defaults{{"theme", "old", true}};
  EXPECT_EQ(LaunchAndFetch(R"({"theme":"new"})", defaults).FetchValue("theme"), "old");
  // This launch uses new, cached by the one before, while newer is stored for the next.
  EXPECT_EQ(LaunchAndFetch(R"({"theme":"newer"})", defaults).FetchValue("theme"), "new");
}

}  // namespace
