/*
 * Follows a new player from the first start through the welcome coins, a whole game and a level-up
 * to the next table, and kills the game on the way to see what was stored. Install brings the data
 * back to a first start, so a flow can call it repeatedly, as the loop over kill times does.
 */
#include "game/rules/Payout.h"
#include "support/app/FlowTest.h"
#include "support/app/MenuTest.h"

namespace {

class MainRoadTest : public MenuTest<FlowTest> {
 protected:
  void Install() {
    WithData([] {
      // The loop runs over a copy, because DeleteKey changes the map that it would otherwise be
      // walking. The game speed stays, or the flows would run at another pace.
      for (const auto& [key, value] : std::map(Prefs::All()))
        if (key != Constant::MorvathGameSpeed) Prefs::DeleteKey(key);
    });
    ServeRemoteValues();
    Start();
    Tap("AcceptAndContinueButton");
  }
};

TEST_F(MainRoadTest, FromTheWelcomeCoinsToTheNextTable) {
  Install();
  Tap("CollectButton");
  Wait(7);
  EXPECT_EQ(Coins(), 5000);
  EXPECT_EQ(CentredTable(), 1);
  Tap("Table_1");
  Tap("BtnStart");
  PlayUntil(ScriptedPlayer::IsAskedToThrow);
  EXPECT_EQ(Coins(), 5000);

  // The XP of the several games that it takes to come within one game of level 3.
  Quit();
  SetStat(EPlayerStats::xp, 399);
  StartAndResume();

  // Keeps, by round, the last save seen with all 52 cards played. The scores are worked out from
  // these, so a round that was missed would make the expected coins wrong.
  std::map<int, SaveStateMorvath> playedOut;
  PlayUntil([&](const Screen& screen) {
    if (screen.Find("CloseButton") && CanTap("CloseButton")) Tap("CloseButton");  // An ad.
    if (const auto game = SavedGame(); game && game->AllthrownCardlist.size() == kDeckSize)
      playedOut[game->GameRound] = *game;
    return ScriptedPlayer::IsGameOver(screen);
  });
  std::vector<Score> scores;
  for (const auto& [round, game] : playedOut)
    for (const auto& seat : game.PlayerList) scores.push_back(RoundScore(seat.Hand, seat.ScoreHand));
  Wait(8);
  // The welcome coins, 5 for each of the four rounds before the last, and the human's share at a
  // stake of 150.
  const int afterTheGame = 5000 + 4 * 5 + CoinChanges(Totals(scores), 150)[0];
  EXPECT_EQ(Coins(), afterTheGame);

  Tap("Home");
  WaitForText("Level Up!");
  Tap("CollectButton");
  // The second reward has its own button; the coins are compared before it is tapped, to tell 70
  // from 100.
  WaitUntil([&](const Screen&) { return CanTap("CollectButton"); });
  EXPECT_EQ(Coins(), afterTheGame + 70);
  Tap("CollectButton");
  Wait(10);
  EXPECT_EQ(Coins(), afterTheGame + 70 + 100);
  EXPECT_EQ(Text("Level"), "3");
  EXPECT_EQ(Stat("new_location"), 2);
  EXPECT_EQ(CentredTable(), 2);
  Tap("Table_2");
  WaitFor("BtnStart");
}

TEST_F(MainRoadTest, AKillAtAnyMomentOfTheWelcomeLeavesExactly5000Coins) {
  // Seconds between the tap and the kill; -1 kills before any tap.
  for (const double flight : {-1., 0., 0.6, 0.9, 1.1, 1.3, 1.6, 2., 3.}) {
    Install();
    flight < 0 ? WaitFor("CollectButton") : Tap("CollectButton");
    if (flight > 0) Wait(flight);
    Kill();

    OpenMenu();
    // The offer is back only if the kill came before the coins were stored, and both cases must
    // end on 5000.
    if (Has("CollectButton")) Tap("CollectButton");
    Wait(4);
    EXPECT_EQ(Coins(), 5000) << "killed after " << flight << " s";
    Quit();
  }
}

TEST_F(MainRoadTest, ANewNameAvatarAndCardDesignSurviveAKill) {
  OpenMenu();
  for (const char* button : {"BtnProfile", "NameEditButton", "BtnClearName"}) Tap(button);
  Type("Зоя🦊WWWWWWWWWWWWWWWWWWWWWWWWWW");
  for (const char* button : {"NameEditDoneButton", "ProfileAvatarEditButton", "Avatar_3", "CloseButton"})
    Tap(button);
  Wait(1);
  for (const char* button : {"CloseButton", "BtnSettings", "BtnCardBack", "BtnCardFront"}) Tap(button);
  Wait(0.5);
  Kill();

  OpenMenu();
  // Stored are 3 letters, the fox and 16 W, 20 characters; the quotes in the search rule out a
  // longer name.
  const std::string name = "Зоя🦊" + std::string(16, 'W');
  EXPECT_NE(dataDir.Read("Key_player_info_save.txt").find('"' + name + '"'), std::string::npos);
  EXPECT_EQ(Text("PlayerName"), "Зоя🦊" + std::string(11, 'W'));  // 16 UTF-16 units: the fox takes two.
  EXPECT_NE(dataDir.Read("Key_player_info_save.txt").find("avatar-3"), std::string::npos);
  EXPECT_EQ(PrefInt("CardBackNum"), 1);
  EXPECT_EQ(PrefInt("CardFrontNum"), 1);
}

}  // namespace
