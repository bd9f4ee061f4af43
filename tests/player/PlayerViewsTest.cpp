/*
 * Builds the player's views on one scene and checks them by what is on the screen. Changes are
 * made through Currency, Profile and Avatars or by tapping, and the views have to follow by way of
 * their events. Numbers count up and tiles appear over time, so the tests wait before they read a
 * final value.
 */
#include "player/PlayerViews.h"

#include "player/avatars/Avatars.h"
#include "player/bootstrap/TavrinOfflinePlugins.h"
#include "player/currency/Currency.h"
#include "player/profile/Profile.h"
#include "player/profile/ProfileUpdaters.h"
#include "support/EngineTest.h"
#include "ui/dialogue/MessagePanelsHandler.h"
#include "ui/panels/ScenePanelsManager.h"

namespace {

class PlayerViewsTest : public EngineTest {
 protected:
  // Panels and services are set up ahead of the header and counters that work with them. The short
  // wait lets them all start before a test begins.
  PlayerViewsTest() {
    Root().Add("Panels").Attach<ScenePanelsManager>();
    BuildMessagePanels(Root());
    AttachPlayerServices(Root());
    BuildProfileHeader(Root().Add("Profile", {-460, 300}, kProfileHeaderSize));
    BuildCurrencyCounter(Root().Add("CoinBalance", {260, 310}, kCoinCounterSize), ECurrency::coin, true);
    BuildCurrencyCounter(Root().Add("GemBalance", {450, 310}, kGemCounterSize), ECurrency::gem, true);
    Wait(0.2);
  }
};

TEST_F(PlayerViewsTest, ACounterCountsToItsOwnCurrencyAndOffersMore) {
  // A new player's balance is 5000, but the counter shows 0 until the first increase.
  EXPECT_EQ(Text("CoinBalance"), "0");
  Currency::SetCurrencyValue(ECurrency::coin, 987);
  // The text must still be on its way, because the counter counts up and does not jump.
  EXPECT_NE(Text("CoinBalance"), "987");
  Wait(3);
  EXPECT_EQ(Text("CoinBalance"), "987");
  EXPECT_EQ(Text("GemBalance"), "0");

  Tap("GemBalance");
  Wait(0.5);
  EXPECT_TRUE(ShowsText("Get Free Gems"));
  EXPECT_TRUE(CanTap("RewardVideoButton"));
}

TEST_F(PlayerViewsTest, TheHeaderFollowsTheProfile) {
  Profile::IncreasePlayerStats(EPlayerStats::xp, 250);
  Wait(1);
  EXPECT_EQ(Text("Level"), "2");
  // Level 2 runs from 100 to 400 xp, so 250 fills (250 - 100) / 300 of the bar.
  EXPECT_FLOAT_EQ(Root().Find("XpBar")->Find("Bar")->Get<Box>()->Fill(), 0.5f);

  // Names longer than 16 are cut at their first space, or after 16 if there is none or it comes
  // first. The emoji counts as two, which makes the second name 17 long, and it is dropped whole.
  // An accented letter counts as one although it takes two bytes.
  const std::pair<std::string, std::string> names[] = {{"Sixteen letters!", "Sixteen letters!"},
                                                       {"Fifteen_letters🐲", "Fifteen_letters"},
                                                       {"Alexandria Valentine", "Alexandria"},
                                                       {" lexandria Valentine", " lexandria Valen"},
                                                       {"ééééééééééééééééééé", "éééééééééééééééé"}};
  for (const auto& [given, shown] : names) {
    Profile::SetPlayerName(given);
    EXPECT_EQ(Text("PlayerName"), shown);
  }
  ProfileFullData nameless;
  // A profile without an id is shown under a fixed guest name.
  nameless.id.clear();
  Profile::SetPlayerData(nameless);
  EXPECT_EQ(Text("PlayerName"), "Guest_123");
}

// Tiles appear one after another, so the last is still missing after 0.2 seconds.
TEST_F(PlayerViewsTest, ThePickerRevealsItsTilesAndSelectsAlsoAfterAnInterruptedReveal) {
  Node& picker = Root().Add("Picker", {}, kAvatarPickerSize);
  BuildAvatarPicker(picker);
  Wait(0.2);
  EXPECT_TRUE(Has("Avatar_0"));
  EXPECT_FALSE(Has("Avatar_15"));
  // Switching the picker off and on in the middle of the reveal must not leave tiles hidden or
  // dead to touches.
  picker.SetActive(false).SetActive(true);
  Wait(1);

  int selections = 0;
  Avatars::OnAvatarSelected.Subscribe([&](auto&) { ++selections; });
  Tap("Avatar_3");
  Tap("Avatar_15");
  EXPECT_EQ(selections, 2);
  // Selecting the second avatar has to clear the mark on the first, and the header's picture
  // follows the same selection.
  EXPECT_FALSE(picker.Find("Avatar_3")->Find("Selected")->IsActive());
  EXPECT_TRUE(picker.Find("Avatar_15")->Find("Selected")->IsActive());
  EXPECT_EQ(Root().Find("Profile")->GetInChildren<Image>()->GetSprite(), "🐲");
}

// The first level down has no effect at level 1, so two steps up lead to level 3, which starts at
// 400 xp. The multiplier and one grant then add 10 * 50, for 900 in all.
TEST_F(PlayerViewsTest, TheDeveloperPanelGrantsCoinsXpAndLevels) {
  BuildPlayerDeveloperPanel(Root()).SetActive(true);
  Wait(0.5);
  Tap("BtnGetCoins");
  EXPECT_EQ(Currency::GetCurrencyValue(ECurrency::coin), 6000);
  for (const auto* button :
       {"BtnLevelDown", "BtnLevelUp", "BtnLevelUp", "BtnLevel", "XpMultiplier", "BtnGetXp"})
    Tap(button);
  EXPECT_EQ(Profile::GetPlayerStats(EPlayerStats::xp), 400 + 10 * 50);
}

TEST_F(PlayerViewsTest, ACounterPunchesUnlessToldNotTo) {
  const Node& pill = *Root().Find("CoinBalance")->Find("Pill");
  // The state without animation comes first, so no punch from the other round can still be
  // running.
  for (const bool animates : {false, true}) {
    Currency::SetCurrencyAnimateState(animates);
    Currency::IncreaseCurrency(ECurrency::coin, 1);
    EXPECT_EQ(WaitUntil([&] { return pill.Scale().x > 1.1f; }, 0.2), animates);
  }
}

// Both counts change in the profile, but only the games won reach their view, which gives "7" and
// "0". A direct update still works for the other view, provided it carries that view's own name.
TEST_F(PlayerViewsTest, AStatisticFollowsTheProfileOnlyIfItIsAHeadlineCount) {
  BuildPlayerStat(Root().Add("Won"), EPlayerStats::games_won);
  auto& lost =
      *BuildPlayerStat(Root().Add("Lost"), EPlayerStats::coins_lost).GetNode().Get<PlayerStatsUpdater>();
  Profile::IncreasePlayerStats(EPlayerStats::games_won, 7);
  Profile::IncreasePlayerStats(EPlayerStats::coins_lost, 8);
  Wait(3);
  EXPECT_EQ(Text("Won") + Text("Lost"), "70");
  lost.UpdateValue("coins_lost", 9);
  lost.UpdateValue("games_won", 3);
  Wait(3);
  EXPECT_EQ(Text("Lost"), "9");
}

}  // namespace
