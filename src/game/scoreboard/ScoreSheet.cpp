/*
 * Draws the table from the game's flat list of scores, which holds kSeatCount entries for each
 * round, and stores no scores itself. DisplayScoreOnBoard fills everything in one go.
 * RevealLatestRound starts with that same call, hides the newest row, its total and the badges,
 * and brings them back step by step, so both ways end with the same board.
 */
#include "game/scoreboard/ScoreSheet.h"

#include "core/state/TavrinConstants.h"
#include "game/rules/Payout.h"
#include "game/seats/PlayersManagerMorvath.h"

namespace {

constexpr float kFlightSeconds = 0.3f;
constexpr float kSeatFadeSeconds = 1;  // Longer than the flight: the seat is hidden when the score lands.
constexpr Color kFailedBid{1, 0, 0, 1};
constexpr TextStyle kFlyingScore{.size = 28, .shadow = kBlack.WithAlpha(0.5f)};

int RoundsScored() { return std::ssize(CurrentGame().scores) / kSeatCount; }
// Rounds 1 to 4 take rows 0 to 3; the last round skips the total in row 4 and takes row 5.
int RowOfRound(int round) { return round < kRoundCount ? round - 1 : ScoreSheet::kLastRoundRow; }

}  // namespace

void ScoreSheet::DisplayScoreOnBoard() {
  const ScoreSpan scores = CurrentGame().scores;
  const int rounds = RoundsScored();
  for (int seat = 0; seat < kSeatCount; ++seat) _columns[seat].heading.Show(seat);
  for (int round = 1; round <= kRoundCount; ++round) {
    WriteRow(RowOfRound(round),
             round <= rounds ? scores.subspan((round - 1) * kSeatCount, kSeatCount) : ScoreSpan());
  }

  // The middle total leaves the last round out: with 5 rounds scored, min(5, 4) = 4 rounds are
  // summed, and the fifth counts only in the final row.
  const PerSeat<Score> beforeLast = Totals(scores.first(std::min(rounds, kRoundCount - 1) * kSeatCount));
  const PerSeat<Score> totals = Totals(scores);
  WriteRow(kTotalRow, rounds > 0 ? ScoreSpan(beforeLast) : ScoreSpan());
  WriteRow(kFinalRow, CurrentGame().IsComplete() ? ScoreSpan(totals) : ScoreSpan());
  ShowBadges(rounds > 0);
  SetWinLossCoinValues();
  ShowRoundsLeft(kRoundCount - rounds);
}

void ScoreSheet::WriteRow(int row, ScoreSpan scores) {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const Cell& cell = _columns[seat].cells[row];
    cell.node->SetActive(!scores.empty());
    if (scores.empty()) continue;
    cell.text->SetText(scores[seat].Text());
    cell.negativeMarker->SetActive(!IsTotalRow(row) && scores[seat].IsNegative());
  }
}

void ScoreSheet::SetWinLossCoinValues() {
  const GameState& game = CurrentGame();
  const PerSeat<int> changes = CoinChanges(Totals(game.scores), TavrinConstants::CoinsPerPoint);
  // A complete game that leaves the human's coins unchanged shows no coin row, and the footer then
  // reads "Game complete".
  _coinRow->SetActive(game.IsComplete() && changes[kHumanSeat] != 0);
  for (int seat = 0; seat < kSeatCount; ++seat) ShowCoinChange(*_columns[seat].coins, changes[seat], false);
}

void ScoreSheet::ShowRoundsLeft(int count) {
  // Reads what SetWinLossCoinValues has just decided about the coin row, so it must be called
  // after it.
  _roundsLeft->SetActive(!_coinRow->IsActiveSelf());
  _roundsLeft->SetText(count == 0 ? "Game complete"
                                  : std::to_string(count) + (count == 1 ? " round to go" : " rounds to go"));
}

void ScoreSheet::ShowBadges(bool show) {
  const PerSeat<int> ranks = Ranks(Totals(CurrentGame().scores));
  for (int seat = 0; seat < kSeatCount; ++seat) {
    _columns[seat].badge->SetSprite("badges/rank_" + std::to_string(ranks[seat]));
    _columns[seat].badge->SetActive(show);
  }
}

Sequence ScoreSheet::RevealLatestRound() {
  // Needs at least one scored round, since RowOfRound(0) would give row -1.
  const int row = RowOfRound(RoundsScored());
  const int totalRow = CurrentGame().IsComplete() ? kFinalRow : kTotalRow;
  DisplayScoreOnBoard();
  ShowBadges(false);
  for (const Column& column : _columns) {
    column.cells[row].node->SetActive(false);
    column.cells[totalRow].node->SetActive(false);
  }

  co_await RealSeconds(0.5);
  // Each flight is awaited before the next begins, so the scores land one seat after another.
  for (int seat = 0; seat < kSeatCount; ++seat) co_await FlyScore(seat, row);
  for (const Column& column : _columns) {
    column.cells[totalRow].node->SetActive(true);
    co_await Seconds(0.25);
  }
  ShowBadges(true);
}

// The tricks taken, or the failed bid, fly in and turn into the score.
Sequence ScoreSheet::FlyScore(int seat, int row) {
  const SeatState& result = CurrentGame().seats[seat];
  const bool failed = result.tricks < result.bid;
  Node& player = PlayerAt(seat).GetNode();
  Node& cell = *_columns[seat].cells[row].node;

  Node& flyer = GetNode().Add("FlyingScore").SetCanvasPosition(player.CanvasPosition());
  // With a bid of 4, 3 tricks fly in as -4 and turn red, while 5 tricks fly in as 5 and turn
  // white.
  flyer.Attach<Label>(std::to_string(failed ? -result.bid : result.tricks), kFlyingScore);
  Tween(player).OnRealTime().FadeTo(0, kSeatFadeSeconds);

  Tweener flight = Tween(flyer).OnRealTime().MoveTo(flyer.PositionFor(cell.CanvasPosition()), kFlightSeconds);
  flight.PunchScale(3, kFlightSeconds, 1).TintTo(failed ? kFailedBid : kWhite, kFlightSeconds);
  // The removal hangs on the tween and not on the lines after the wait, which don't run if the
  // reveal is stopped.
  flight.OnComplete([&flyer] { flyer.Destroy(); });
  co_await RealSeconds(kFlightSeconds);
  cell.SetActive(true);
  player.SetActive(false);
}
