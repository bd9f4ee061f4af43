/*
 * Plays rounds with bot choices in all seats, copies the saved record at each point where the game
 * stores it, and checks what can be made of those copies. SavesOfRound starts from Dealt and pairs
 * each record with the step and seat it should resume at. The tests then send records through
 * writing, parsing, FindImpossibility and FindResumePoint, or damage one to see it refused.
 * FindImpossibility gives nullopt for an acceptable record, so a true result means refusal. Some
 * tests pick records by position, so adding or removing a save point shifts what they examine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/state/TavrinConstants.h"
#include "game/bots/BotLogic.h"
#include "game/rules/CardQueries.h"
#include "game/rules/Deck.h"
#include "game/rules/ResumePoint.h"
#include "game/rules/Score.h"
#include "game/rules/Trick.h"

namespace {

using State = SaveStateMorvath;
using enum ResumePoint::Step;

// Profile numbers run from 0 to 7; 8 itself is refused.
constexpr int kProfiles = 8;

// A record together with the step and seat that FindResumePoint must derive from it.
struct Save {
  State state;
  ResumePoint resumesAt;
};

// Builds the record at the start of a round, before any bid. Earlier rounds must already have four
// scores each, so round 3 starts with 8 of them. Each seat's Index has to equal its position in
// the list.
State Dealt(const PerSeat<CardList>& hands, int round) {
  State state{.GameRound = round, .PlayerTurn = FirstBidderOf(round), .EntryFee = 300};
  state.NewRoundStarting = round > 1;  // Stays set once a round has been scored.
  state.TotalScores.assign((round - 1) * kSeatCount, 2.1f);
  for (int seat = 0; seat < kSeatCount; ++seat) {
    state.PlayerList.push_back(
        {.Index = seat, .BotProfileIndex = seat, .cardList = IndexesOfCards(hands[seat])});
  }
  return state;
}

// Plays a round and returns the record at each of its save points.
std::vector<Save> SavesOfRound(int round) {
  State state = Dealt(DealHands(FirstGameDeck(round), round), round);
  // A reference into the record, so that moving the turn also changes what the next save stores.
  int& turn = state.PlayerTurn;
  std::vector<Save> saves;
  // Copies the whole record, so later play leaves earlier saves as they were.
  const auto save = [&](ResumePoint::Step step) { saves.push_back({state, {step, turn}}); };

  // Saves before each bid, so record 0 has no bids and record 1 has one.
  for (int i = 0; i < kSeatCount; ++i) {
    save(bid);
    state.PlayerList[turn].Hand = 3;
    turn = SeatAfter(turn);
  }
  // All four bids are in but the flag that closes the bidding is not set yet; this must already
  // resume as play.
  save(play);
  state.AllPlayerSaidTheirHandPoints = true;
  save(play);
  // Changes only the stored copy. The expected seat stays the first bidder, so resuming must find
  // the right leader even while the record still names the dealer.
  saves.back().state.PlayerTurn = DealerOf(round);

  // Six saves come before the first throw, so the record after card n is at position n + 5.
  for (int thrown = 1; thrown <= kDeckSize; ++thrown) {
    std::vector<int>& hand = state.PlayerList[turn].cardList;
    const int card = ChooseBotCard(CardsOfIndexes(hand), CardsOfIndexes(state.CurrentThrownCards),
                                   CardsOfIndexes(state.AllthrownCardlist))
                         .Index;
    // Erases by value, which takes out a single card because no index occurs twice in a hand.
    std::erase(hand, card);
    state.CurrentThrownCards.push_back(card);
    state.AllthrownCardlist.push_back(card);
    turn = SeatAfter(turn);
    if (thrown % kSeatCount == 0) {
      // Four steps have brought the turn back to the seat that led, which is the leader
      // WinningSeat needs. The winner then leads the next trick.
      turn = WinningSeat(CardsOfIndexes(state.CurrentThrownCards), turn);
      ++state.PlayerList[turn].ScoreHand;
      state.CurrentThrownCards.clear();
    }
    // After card 52 the round still has to be scored, so this record lacks the round's results and
    // resumes at endRound.
    save(thrown < kDeckSize ? play : endRound);
  }

  for (const auto& player : state.PlayerList) {
    state.TotalScores.push_back(RoundScore(player.Hand, player.ScoreHand).ToFloat());
  }
  // The last round gets no such save, so its final record is the one taken after the last card.
  if (round < kRoundCount) save(nextRound);
  return saves;
}

}  // namespace

TEST(SavedGame, EverySavePointIsStoredAcceptedAndResumedWhereItStopped) {
  for (int round = 1; round <= kRoundCount; ++round) {
    for (const auto& [state, resumesAt] : SavesOfRound(round)) {
      const std::string json = WriteSaveState(state);
      // Writing and reading back must reproduce the record exactly, including the float scores.
      ASSERT_EQ(ParseSaveState(json), state) << json;
      ASSERT_EQ(FindImpossibility(state, kProfiles), std::nullopt) << json;
      ASSERT_EQ(FindResumePoint(state), resumesAt) << json;
    }
  }
}

TEST(SavedGame, ResumesWithTheRedealWhileItsNoticeWasUp) {
  PerSeat<CardList> hands;
  // Gives each seat one whole suit. Spades, suit 0, go to seat 1 and diamonds, suit 3, wrap round
  // to seat 0, which leaves seat 0 without a spade and forces a redeal.
  for (PlayingCard card : NewDeck()) hands[SeatAfter(card.Index / kSuitSize)].push_back(card);
  State state = Dealt(hands, 2);
  // With the bidding marked closed, the bids are still 0. The record has to pass all the same,
  // because the redeal comes before any bid.
  for (bool biddingClosed : {false, true}) {
    state.AllPlayerSaidTheirHandPoints = biddingClosed;
    ASSERT_EQ(FindImpossibility(state, kProfiles), std::nullopt);
    EXPECT_EQ(FindResumePoint(state).step, redeal);
  }
}

TEST(SavedGame, KeepsItsStoredForm) {
  const State state{.PlayerList = {{.Hand = 3, .cardList = {0, 51}}}, .GameRound = 2, .TotalScores = {2.1f}};
  // Compares the exact text, so a renamed or reordered field fails here, as does 2.1f written with
  // more digits.
  EXPECT_EQ(WriteSaveState(state),
            R"({"PlayerList":[{"Index":0,"IsActive":false,"BotProfileIndex":0,"Hand":3,"ScoreHand":0,)"
            R"("cardList":[0,51],"ThrownCard":0,"IsCardThrown":false,"SaidHand":false}],"GameRound":2,)"
            R"("AllthrownCardlist":[],"CurrentThrownCards":[],"TotalScores":[2.1],"PlayerTurn":0,)"
            R"("NewRoundStarting":false,"AllPlayerSaidTheirHandPoints":false,"EntryFee":0})");
  for (const char* text : {"", "{\"PlayerList\":[", "[1]", "{\"GameRound\":\"two\"}", "{}", "null"}) {
    const auto parsed = ParseSaveState(text);
    // Bad text may be turned down by the parser or by the later check; one of the two is enough.
    EXPECT_TRUE(!parsed || FindImpossibility(*parsed, kProfiles)) << text;
  }
}

// Any stake that a table can set is one that the payout can pay.
TEST(SavedGame, TakesEveryStakeThatCanBePaid) {
  State state = SavesOfRound(2)[11].state;
  for (const auto& [stake, possible] :
       {std::pair{0, true}, {TavrinConstants::kMaxStake, true}, {TavrinConstants::kMaxStake + 1, false}}) {
    state.EntryFee = stake;
    EXPECT_EQ(!FindImpossibility(state, kProfiles), possible) << stake;
  }
}

// Each case applies one change to a record that is otherwise accepted, so the refusal can only
// come from that change.
TEST(SavedGame, RefusesGamesThatCannotHaveBeenPlayed) {
  const std::vector<Save> saves = SavesOfRound(2);
  // Record 1 has one bid made. Record 11 follows the sixth card: one trick is complete and two
  // cards lie on the table. The last one comes from round 5, where all cards are thrown but the
  // round is unscored.
  const State bidding = saves[1].state, midTrick = saves[11].state, lastCard = SavesOfRound(5).back().state;
  const struct {
    const char* why;
    State state;
    void (*damage)(State&);
  } cases[] = {
      {"three seats", midTrick, [](State& s) { s.PlayerList.pop_back(); }},
      {"seat number", midTrick, [](State& s) { s.PlayerList[1].Index = 2; }},
      {"bot profile", midTrick, [](State& s) { s.PlayerList[3].BotProfileIndex = kProfiles; }},
      {"last thrown card", midTrick, [](State& s) { s.PlayerList[3].ThrownCard = -1; }},
      {"round", midTrick, [](State& s) { s.GameRound = INT_MIN; }},
      {"negative stake", midTrick, [](State& s) { s.EntryFee = -1; }},
      {"huge stake", midTrick, [](State& s) { s.EntryFee = INT_MAX; }},
      {"turn out of range", midTrick, [](State& s) { s.PlayerTurn = INT_MAX; }},
      {"wrong thrower", midTrick, [](State& s) { s.PlayerTurn = SeatAfter(s.PlayerTurn); }},
      {"wrong bidder", bidding, [](State& s) { s.PlayerTurn = SeatAfter(s.PlayerTurn); }},
      {"card missing", midTrick, [](State& s) { s.PlayerList[0].cardList.pop_back(); }},
      {"card doubled", midTrick, [](State& s) { s.PlayerList[0].cardList[0] = s.AllthrownCardlist[0]; }},
      {"card out of range", midTrick, [](State& s) { s.PlayerList[0].cardList[0] = 52; }},
      {"uneven hands", bidding,
       [](State& s) {
         // Moves a card instead of adding one: all 52 are still there once, so only the hand sizes
         // give it away.
         s.PlayerList[0].cardList.push_back(s.PlayerList[1].cardList.back());
         s.PlayerList[1].cardList.pop_back();
       }},
      {"trick too short", midTrick, [](State& s) { s.CurrentThrownCards.pop_back(); }},
      {"trick doubled", midTrick, [](State& s) { s.CurrentThrownCards[0] = s.CurrentThrownCards[1]; }},
      {"trick from a hand", midTrick,
       [](State& s) { s.CurrentThrownCards[0] = s.PlayerList[0].cardList[0]; }},
      {"play without a bid", midTrick, [](State& s) { s.PlayerList[1].Hand = 0; }},
      {"bot bids eight", midTrick, [](State& s) { s.PlayerList[1].Hand = 8; }},
      {"bid between rounds", saves.back().state, [](State& s) { s.PlayerList[0].Hand = 9; }},
      {"tricks between rounds", saves.back().state, [](State& s) { s.PlayerList[2].ScoreHand = -1; }},
      {"bid out of turn", bidding, [](State& s) { std::swap(s.PlayerList[2].Hand, s.PlayerList[0].Hand); }},
      {"tricks won", midTrick, [](State& s) { ++s.PlayerList[0].ScoreHand; }},
      {"scores missing", midTrick, [](State& s) { s.TotalScores.clear(); }},
      {"scored in mid-round", midTrick, [](State& s) { s.TotalScores.resize(8, 1); }},
      {"finished game", lastCard, [](State& s) { s.TotalScores.resize(20, 1); }},
      {"score too high", midTrick, [](State& s) { s.TotalScores[0] = 1e30f; }},
      {"score not a number", midTrick, [](State& s) { s.TotalScores[0] = NAN; }},
  };
  for (const auto& c : cases) {
    // Works on a copy because several cases start from the same record.
    State state = c.state;
    c.damage(state);
    EXPECT_TRUE(FindImpossibility(state, kProfiles)) << c.why;
  }
}
