/*
 * Checks the row of tables in the menu: which tiles are built, which are locked, what a table
 * costs and what entering one changes. The tiles come from a shipped or downloaded list combined
 * with remote lists of fees, stakes and levels, so the tests feed in odd, short and very long
 * ones. Tile 0 is the free table, and the paid ones count from 1. Remote values, downloads and
 * settings have to be in place before the menu opens, while the per-point scenes are defined
 * afterwards on the running engine.
 */
#include <fmt/core.h>

#include <climits>

#include "core/download/Sha256.h"
#include "core/storage/Json.h"
#include "menu/home/MainSceneUiManager.h"
#include "menu/tables/GameEntryCityHandler.h"
#include "platform/VirtualDevice.h"
#include "support/app/AppTest.h"
#include "support/app/MenuTest.h"

namespace {

class TableSelectionTest : public MenuTest<AppTest> {
 protected:
  // The result is null when no such tile was built, which the tests use to check how many there
  // are. LooksLocked dereferences it, so it needs an existing tile.
  Node* Tile(int index) { return Engine::Get().SceneRoot().Find("Table_" + std::to_string(index)); }
  bool LooksLocked(int index) { return Tile(index)->Find("PanelLocked")->IsActive(); }
  void Enter(int index) {
    ChooseTable(index);
    WaitForScene("Morvath");
  }
  void ServeTables(const std::string& list) {
    server.Serve("/tables.json", list);
    // The catalog states the size and SHA-256 of the very text that is served, so both are
    // computed from the list and stay right for any content.
    server.Serve("/catalog.json", R"({"Items": [{"key": "tables", "file": "tables.json", "size": )" +
                                      std::to_string(list.size()) + R"(, "sha256": ")" + Sha256(list) +
                                      "\"}]}");
    // The address enters the settings as their first member, so this must run before OpenMenu.
    settings.insert(1, R"("bundleBaseUrl": ")" + server.Url() + "\",");
  }
};

TEST_F(TableSelectionTest, ALockedTableSaysSoAndLeadsBack) {
  OpenMenu();
  EXPECT_TRUE(Tile(11) && !Tile(12));
  ChooseTable(3);
  WaitForText("Unlock at Level 6");
  EXPECT_TRUE(ShowsText("Play more games to reach level 6"));
  Tap("NeutralButton");
  Wait(3);
  EXPECT_EQ(CentredTable(), 1);
}

TEST_F(TableSelectionTest, AnUnaffordableTableOffersAnAdAndStartsNothing) {
  SetLevel(6, 6);
  // 449 coins do not cover table 3 although level 6 unlocks it, so the menu opens on table 2 and
  // returns there after the offer is closed.
  SetPref("coin", 449);
  OpenMenu();
  EXPECT_EQ(CentredTable(), 2);
  ChooseTable(3);
  WaitForText("Watch ad to get 200 coins.");
  Tap("CloseButton");
  Wait(3);
  EXPECT_EQ(CentredTable(), 2);
  EXPECT_EQ(Coins(), 449);
}

TEST_F(TableSelectionTest, TheLowCoinsOfferClosesByTheBackKeyAndItsAdPaysCoins) {
  SetPref("coin", 100);
  OpenMenu();
  ChooseTable(1);
  Wait(1);
  Back();
  Wait(3);
  // With 100 coins the player falls back to the free table, as table 1 is still too dear.
  EXPECT_EQ(CentredTable(), 0);

  ChooseTable(1);
  Tap("RewardVideoButton");
  WaitForText("Reward earned");
  Tap("CloseButton");
  Wait(4);
  // The ad adds 200 to the 100 coins, which is enough to enter table 1 on the next line.
  EXPECT_EQ(Coins(), 300);
  Enter(1);
}

TEST_F(TableSelectionTest, EnteringFixesTheStakeAndTakesNothing) {
  SetLevel(9, 9);
  SetPref("coin", 750);
  OpenMenu();
  EXPECT_FALSE(Has("BtnResume"));
  // The game is saved only after the menu has opened, so no resume button is offered, and entering
  // a table must discard the save.
  Prefs::SetString(kSavedGameKey, WriteSaveState(MakeSavedGame({})));
  Enter(4);
  EXPECT_EQ(TavrinConstants::CoinsPerPoint, 750);
  EXPECT_EQ(TavrinConstants::GemsPerGame, 1);
  // The 750 coins match the stake exactly and are still all there: entering sets the stake but
  // does not collect it.
  EXPECT_EQ(Coins(), 750);
  EXPECT_EQ(PrefInt("KeyLastXp"), 6400);
  EXPECT_FALSE(SavedGame());
}

TEST_F(TableSelectionTest, ASavedGameCanBeResumed) {
  OpenMenu();
  Prefs::SetString(kSavedGameKey, WriteSaveState(MakeSavedGame({})));
  // The saved game was written after the menu had been built, so the scene is loaded again to make
  // the resume button appear.
  Engine::Get().LoadScene(kMenu);
  Tap("BtnResume");
  WaitFor("PanelLoadingSavedGame");
}

TEST_F(TableSelectionTest, PerPointTheFeeIsEightyStakes) {
  OpenMenu();
  Engine::Get().DefineScene("PerPoint",
                            [](Node& root) { BuildTableSelection(root).UseCurrencyPerPoint = true; });
  Engine::Get().LoadScene("PerPoint");
  Wait(2);
  // The stake of table 1 is 10 coins per point, and 80 times 10 gives the fee of 800.
  EXPECT_TRUE(ShowsText("800") && ShowsText("per point"));
  Enter(1);
  EXPECT_EQ(TavrinConstants::CoinsPerPoint, 10);
}

// The stake is the limit, and its fee stops at the most coins that a player can hold.
TEST_F(TableSelectionTest, PerPointAStakeAboveTheLimitIsPlayedAsTheLimit) {
  remote["game_location"] = R"({"coinsPerPoint": [300000000]})";
  SetPref("coin", INT_MAX);
  OpenMenu();
  Engine::Get().DefineScene("PerPoint",
                            [](Node& root) { BuildTableSelection(root).UseCurrencyPerPoint = true; });
  Engine::Get().LoadScene("PerPoint");
  Wait(2);
  // Eighty times the limit of about 268.4 million is over 21 thousand million, far beyond an int,
  // so the fee has to be capped instead of wrapping. The player holds exactly INT_MAX coins and
  // can therefore still pay it.
  EXPECT_EQ(Tile(1)->Get<BetPlaceDetails>()->TotalEntryFee(), INT_MAX);
  EXPECT_TRUE(ShowsText("268.4M") && ShowsText("2147.4M"));
  Enter(1);
  EXPECT_EQ(TavrinConstants::CoinsPerPoint, TavrinConstants::kMaxStake);
}

TEST_F(TableSelectionTest, OddRemoteListsLeaveEveryTablePlayable) {
  // The shorter list decides: three levels give tables 1 to 3, and the fourth fee is dropped. The
  // negative fee of table 1 becomes 0, and the repeated fee of 100 leaves table 3 playable.
  remote["game_location"] = R"({"entryFeeList": [-5, 100, 100, 7], "minLevelForCity": [1, 2, 3]})";
  SetLevel(3, 3);
  OpenMenu();
  EXPECT_FALSE(Tile(4));
  EXPECT_EQ(Tile(1)->Get<BetPlaceDetails>()->TotalEntryFee(), 0);
  Enter(3);
  EXPECT_EQ(TavrinConstants::CoinsPerPoint, 100);
}

TEST_F(TableSelectionTest, ADownloadedListReplacesTheShippedOne) {
  ServeTables(R"({"CitList": [{"name": "Moon Base", "picture": "../nowhere", "top": "#zz"}]})");
  OpenMenu();
  // Taking a picture forces the menu to be drawn, so the unusable picture path and colour have to
  // get through drawing as well.
  Shot(dataDir.Path() + "/menu.png");
  EXPECT_TRUE(ShowsText("Practice") && ShowsText("Moon Base"));
  EXPECT_FALSE(Tile(2));
}

// A table opens at a level, so lists longer than the levels build no more tiles than that.
TEST_F(TableSelectionTest, LongListsBuildOneTileALevelAtMost) {
  std::string entries, numbers;
  for (int i = 0; i < 5000; ++i) {
    entries += fmt::format(R"({}{{"name": "Table {}"}})", i ? "," : "", i);
    numbers += i ? ",1" : "1";
  }
  remote["game_location"] = fmt::format(
      R"({{"entryFeeList": [{0}], "coinsPerPoint": [{0}], "minLevelForCity": [{0}], "gemsPerGame": [{0}]}})",
      numbers);
  ServeTables(R"({"CitList": [)" + entries + "]}");
  OpenMenu();
  EXPECT_TRUE(ShowsText("Table "));
  EXPECT_TRUE(Tile(LevelStats::kMaxLevel));
  EXPECT_FALSE(Tile(LevelStats::kMaxLevel + 1));
}

TEST_F(TableSelectionTest, ADeliveredFileWithoutAListKeepsTheScenesTiles) {
  // A list that arrived would be cut to the one stake per point.
  remote["game_location"] = R"({"coinsPerPoint": [10]})";
  ServeTables(R"({"Cities": [{"name": "Moon Base"}]})");
  OpenMenu();
  EXPECT_TRUE(ShowsText("Practice"));
  EXPECT_FALSE(ShowsText("Moon Base"));
  const auto shipped = Json::LoadAsset<CitiesListScriptableObject>("data/tables.json").CitList;
  // The free table takes index 0, so the size of the shipped list is also the index of its last
  // tile.
  EXPECT_TRUE(Tile(static_cast<int>(shipped.size())));
}

TEST_F(TableSelectionTest, ReachedTablesUnlockInTurnAndCountOnce) {
  SetLevel(10, 5);
  OpenMenu();
  auto& menu = *MainSceneUiManager::GetInstance();
  // The level-up panel is closed by hand, so the unlocking below starts only from the events that
  // the test raises.
  menu.PanelLevelUp->SetActive(false);
  EXPECT_TRUE(LooksLocked(3) && LooksLocked(4));

  menu.ActionRatePanelDisplayed.Raise();
  menu.ActionRatePanelDisplayed.Raise();
  // Two events in a row must start one run of unlocking. Just before three seconds table 3 is
  // open, table 4 still waits and the menu takes no taps.
  Wait(2.9);
  EXPECT_TRUE(!LooksLocked(3) && LooksLocked(4));
  EXPECT_FALSE(CanTap("BtnSettings"));
  Wait(3);
  // A further event in the middle of the run must neither restart it nor count a table twice.
  menu.ActionRatePanelDisplayed.Raise();
  Wait(6);
  EXPECT_TRUE(!LooksLocked(4) && LooksLocked(5));
  EXPECT_EQ(CentredTable(), 4);
  // The free table counts as 1, and tables 3 and 4 bring it to 3.
  EXPECT_EQ(Stat("new_location"), 3);
  EXPECT_TRUE(CanTap("BtnSettings"));
  EXPECT_THAT(VirtualDevice::Observed().sounds, testing::Not(testing::Contains("city_unlock")));
}

// The count starts at the free table, and the goal says so.
TEST_F(TableSelectionTest, TheTravellerGoalCountsTheFreeTable) {
  SetLevel(10, 5);
  OpenMenu();
  MainSceneUiManager::GetInstance()->PanelLevelUp->SetActive(false);
  MainSceneUiManager::GetInstance()->ActionRatePanelDisplayed.Raise();
  WaitForText("Reach 3 tables");
  EXPECT_EQ(Stat("new_location"), 3);
}

}  // namespace
