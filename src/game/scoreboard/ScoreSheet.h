// The table of scores on the board: a column for each seat, with rounds 1 to 4 and their total, then the last
// round and the final total. It draws the game's state and changes nothing in it.
#pragma once

#include "game/conductor/GameState.h"
#include "game/scoreboard/SeatHeading.h"

class ScoreSheet : public Component {
 public:
  static constexpr int kRowCount = 7, kTotalRow = 4, kLastRoundRow = 5, kFinalRow = 6;

  static constexpr bool IsTotalRow(int row) { return row == kTotalRow || row == kFinalRow; }

  struct Cell {
    Ref<Node> node, negativeMarker;
    Ref<Label> text;
  };
  struct Column {
    SeatHeading heading;
    std::array<Cell, kRowCount> cells;
    Ref<Image> badge;
    Ref<Label> coins;
  };

  ScoreSheet(PerSeat<Column> columns, Ref<Node> coinRow, Ref<Label> roundsLeft)
      : _columns(std::move(columns)), _coinRow(coinRow), _roundsLeft(roundsLeft) {}

  void DisplayScoreOnBoard();

  // The same, but the latest scores fly in from the seats, and then the totals and the badges pop up.
  Sequence RevealLatestRound();

 private:
  void WriteRow(int row, ScoreSpan scores);  // No scores: an empty row.
  void SetWinLossCoinValues();
  void ShowRoundsLeft(int count);
  void ShowBadges(bool show);
  Sequence FlyScore(int seat, int row);

  PerSeat<Column> _columns;
  Ref<Node> _coinRow;
  Ref<Label> _roundsLeft;
};
