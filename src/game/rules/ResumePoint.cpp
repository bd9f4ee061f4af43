/*
 * Judges whether a loaded record can be a real game and works out where it continues.
 * FindImpossibility runs its checks from structure to detail, so that later ones can index seats,
 * count cards and use the round without checking again, and it stops at the first failure.
 * FindResumePoint and TrickLeader do no checks of their own and need a record that has passed. The
 * progress is derived from card, bid and score counts; the record's boolean flags are not read.
 */
#include "game/rules/ResumePoint.h"

#include <algorithm>
#include <cmath>

#include "core/state/TavrinConstants.h"
#include "game/rules/Bids.h"
#include "game/rules/Deck.h"
#include "game/rules/Score.h"

namespace {

using State = SaveStateMorvath;

bool Within(int value, int min, int max) { return value >= min && value <= max; }

int CardsPlayed(const State& state) { return std::ssize(state.AllthrownCardlist); }
int CardsOnTable(const State& state) { return std::ssize(state.CurrentThrownCards); }
int TricksGathered(const State& state) { return CardsPlayed(state) / kSeatCount; }
// In round 2, eight scores mean the round is scored and four mean it is still open.
bool IsRoundScored(const State& state) {
  return std::ssize(state.TotalScores) == state.GameRound * kSeatCount;
}

int BidsMade(const State& state) {
  return std::count_if(state.PlayerList.begin(), state.PlayerList.end(),
                       [](const PlayerStateMorvath& player) { return player.Hand != kNoBid; });
}

bool AreSeatsPossible(const State& state, int botProfileCount) {
  if (state.PlayerList.size() != kSeatCount) return false;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const PlayerStateMorvath& player = state.PlayerList[seat];
    // ThrownCard must be a real card even for a seat that has thrown nothing; the field's default
    // of 0 passes.
    if (player.Index != seat || !Within(player.ThrownCard, 0, kDeckSize - 1)) return false;
    if (!Within(player.Hand, kNoBid, MaxBidOf(seat)) || !Within(player.ScoreHand, 0, kTricksPerRound))
      return false;
    // The human's profile index is left unchecked because SeatFromRecord replaces it with 0.
    if (seat != kHumanSeat && !Within(player.BotProfileIndex, 0, botProfileCount - 1)) return false;
  }
  return true;
}

// Hands and played cards together, once sorted, must equal 0 to 51. The trick on the table is
// already among the played cards, so adding CurrentThrownCards would count it twice.
bool IsEveryCardThereOnce(const State& state) {
  std::vector<int> cards = state.AllthrownCardlist;
  for (const PlayerStateMorvath& player : state.PlayerList) {
    cards.insert(cards.end(), player.cardList.begin(), player.cardList.end());
  }
  std::sort(cards.begin(), cards.end());
  return cards == IndexesOfCards(NewDeck());
}

bool IsTrickPossible(const State& state) {
  const std::vector<int>&trick = state.CurrentThrownCards, &played = state.AllthrownCardlist;
  // With 14 cards played, 14 % 4 = 2 must lie on the table; after a full trick the table must be
  // empty.
  return trick.size() == played.size() % kSeatCount && std::all_of(trick.begin(), trick.end(), [&](int card) {
           return std::count(trick.begin(), trick.end(), card) == 1 &&
                  std::count(played.begin(), played.end(), card) == 1;
         });
}

bool IsRoundScoreOf(int seat, float value) {
  for (int bid = kMinBid; bid <= MaxBidOf(seat); ++bid) {
    // Every missed bid scores the same, so one trick short stands for all of them. A bid of 5
    // allows -5.0 and 5.0 to 5.8.
    for (int tricks = bid - 1; tricks <= kTricksPerRound; ++tricks) {
      // Tenths are inexact as floats, hence the tolerance. A NaN fails every comparison and is
      // rejected.
      if (std::abs(RoundScore(bid, tricks).ToFloat() - value) < 0.001f) return true;
    }
  }
  return false;
}

bool AreScoresPossible(const State& state) {
  const int count = std::ssize(state.TotalScores);
  // Scoring the last round ends the game, so that state is never saved.
  const bool mayBeScored = CardsPlayed(state) == kDeckSize && state.GameRound < kRoundCount;
  // In round 3 there must be 8 scores, or 12 once all 52 cards are played.
  if (count != (state.GameRound - 1) * kSeatCount && !(mayBeScored && IsRoundScored(state))) return false;
  for (int i = 0; i < count; ++i) {
    if (!IsRoundScoreOf(i % kSeatCount, state.TotalScores[i])) return false;
  }
  return true;
}

bool AreBidsPossible(const State& state) {
  const int made = BidsMade(state);
  for (int place = 0; place < kSeatCount; ++place) {
    const int seat = SeatAfter(FirstBidderOf(state.GameRound), place);
    // Bids must run without a gap from the first bidder. In round 1, seats 1 and 2 may have bid,
    // but not 1 and 3 alone.
    if (place < made && state.PlayerList[seat].Hand == kNoBid) return false;
  }
  // No card can be thrown before all four bids are made.
  return made == kSeatCount || CardsPlayed(state) == 0;
}

bool AreTricksWonPossible(const State& state) {
  int won = 0;
  for (const PlayerStateMorvath& player : state.PlayerList) won += player.ScoreHand;
  return won == TricksGathered(state);
}

bool IsTurnPossible(const State& state) {
  const int firstBidder = FirstBidderOf(state.GameRound);
  if (CardsPlayed(state) == 0) {
    // The save that closes the bidding still has the last bidder on turn.
    if (BidsMade(state) == kSeatCount && state.PlayerTurn == DealerOf(state.GameRound)) return true;
    // After four bids this wraps round to the first bidder, who leads the first trick.
    return state.PlayerTurn == SeatAfter(firstBidder, BidsMade(state));
  }
  const int leader = TrickLeader(state);
  // The winner of a trick leads the next, so after the first trick a leader with no trick won is
  // impossible.
  return TricksGathered(state) == 0 ? leader == firstBidder : state.PlayerList[leader].ScoreHand > 0;
}

bool AreHandSizesPossible(const State& state) {
  for (int place = 0; place < kSeatCount; ++place) {
    // Seats that have thrown to the open trick hold one card less. With 14 cards played, the
    // leader and the next seat hold 9 each, the other two 10.
    const int thrown = TricksGathered(state) + (place < CardsOnTable(state) ? 1 : 0);
    const PlayerStateMorvath& player = state.PlayerList[SeatAfter(TrickLeader(state), place)];
    if (std::ssize(player.cardList) != kTricksPerRound - thrown) return false;
  }
  return true;
}

}  // namespace

// Each check relies on those above it.
std::optional<std::string_view> FindImpossibility(const State& state, int botProfileCount) {
  if (!AreSeatsPossible(state, botProfileCount)) return "wrong seats";
  if (!Within(state.GameRound, 1, kRoundCount)) return "impossible round";
  if (!Within(state.EntryFee, 0, TavrinConstants::kMaxStake)) return "impossible stake";
  if (!Within(state.PlayerTurn, 0, kSeatCount - 1)) return "impossible turn";
  if (!IsEveryCardThereOnce(state)) return "cards missing, doubled or out of range";
  if (!IsTrickPossible(state)) return "impossible trick";
  if (!AreScoresPossible(state)) return "impossible scores";
  if (IsRoundScored(state)) return std::nullopt;  // Its bids and tricks no longer matter.
  if (!AreBidsPossible(state)) return "impossible bids";
  if (!AreTricksWonPossible(state)) return "impossible tricks won";
  if (!IsTurnPossible(state)) return "impossible turn";
  if (!AreHandSizesPossible(state)) return "uneven hands";
  return std::nullopt;
}

ResumePoint FindResumePoint(const State& state) {
  using enum ResumePoint::Step;
  // This comes first because a finished round also has cards played and would otherwise resume as
  // play.
  if (CardsPlayed(state) == kDeckSize) return {IsRoundScored(state) ? nextRound : endRound, state.PlayerTurn};
  if (CardsPlayed(state) > 0) return {play, state.PlayerTurn};

  const int made = BidsMade(state);
  // The seat is counted from the bids, since PlayerTurn may still name the last bidder when the
  // bidding has just closed.
  const int seat = SeatAfter(FirstBidderOf(state.GameRound), made);
  // A re-deal is considered only before the first bid; after that the hand stays.
  if (made == 0 && FindRedealReason(CardsOfIndexes(state.PlayerList[kHumanSeat].cardList)))
    return {redeal, seat};
  return {made == kSeatCount ? play : bid, seat};
}

// With two cards down and seat 1 on turn, two steps back gives seat 3.
int TrickLeader(const State& state) { return SeatAfter(state.PlayerTurn, -CardsOnTable(state)); }
