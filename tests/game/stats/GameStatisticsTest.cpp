/*
 * Covers the counting of notable tricks and the panel that displays lifetime statistics.
 * FeatsOfLastCard looks at the cards thrown so far and at who led the current trick, and lists
 * what the newest card achieved for the human at seat 0. The panel test stores figures in the
 * profile and reads the bars back.
 */
#include "game/rules/CardText.h"
#include "game/stats/PlayersStatisticsScripts.h"
#include "game/stats/TrickFeats.h"
#include "player/profile/Profile.h"
#include "support/EngineTest.h"

using enum EPlayerStats;

TEST(TrickFeats, CountsWhatTheHumansCardsAchieve) {
  const struct {
    const char* played;
    int leader;
    std::vector<EPlayerStats> feats;
  } cases[] = {
      {"7S 2S 3S 4H", 0, {haat_win, faceless_win}},
      {"AS 2S 3S 4S", 0, {haat_win, ace_win, ace_of_spade}},
      {"AH 2H AC 4H", 0, {haat_win, ace_win, disgraced_ace}},
      {"JH 2H 3H 4H", 0, {haat_win}},
      {"9H 3S 4H 5S", 1, {haat_win, trump_win, trump_overthrow}},
      {"9H 3H 4H 5S", 1, {trump_break, haat_win, trump_win}},
      {"9H 5S", 3, {trump_break}},
      {"9H 5S 2H 3H", 3, {haat_win, trump_win}},  // The break was counted with its own card.
      {"9H 3S 4H 2H 9C 5S", 3, {}},               // Trumps were broken in the trick before.
      {"9S 3S 4S 2S 9C 5S", 3, {trump_break}},
      {"AH 2S 3H 4H", 0, {}},
  };
  // The lists are compared in order, so the sequence of feats matters too.
  for (const auto& c : cases) EXPECT_EQ(FeatsOfLastCard(Cards(c.played), c.leader), c.feats) << c.played;
}

using StatisticsPanel = EngineTest;

TEST_F(StatisticsPanel, FillsItsBarsEachTimeItIsShown) {
  // Stays hidden until its bars are assigned and the figures stored, because showing it is what
  // fills the bars.
  Node& panel = Root().Add("Statistics").SetActive(false);
  auto& script = panel.Attach<PlayersStatisticsScripts>();
  for (auto* bar : {&script.TotalCompletedIndicator, &script.TotalWinIndicator,
                    &script.DoubleGameWonIndicator, &script.Total8HandsWinIndicator}) {
    *bar = panel.Attach<ProgressIndicator>(panel.Add("Fill").Attach<Image>());
  }
  Profile::SetPlayerStats(games_started, 8);
  Profile::SetPlayerStats(games_completed, 4);
  Profile::SetPlayerStats(games_won, 1);
  panel.SetActive(true);
  // 4 completed of 8 started; the next bar shows 1 win of those 4 completed.
  EXPECT_EQ(script.TotalCompletedIndicator->ProgressIndicatorImage->Fill(), 0.5f);
  EXPECT_EQ(script.TotalWinIndicator->ProgressIndicatorImage->Fill(), 0.25f);
  EXPECT_EQ(script.Total8HandsWinIndicator->ProgressIndicatorImage->Fill(), 0);
}
