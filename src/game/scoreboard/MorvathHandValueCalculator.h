// Scores the rounds, pays for them and shows the score board.
#pragma once

#include "engine/widgets/Button.h"
#include "game/scene/TablePart.h"

class RoundCompleteController;
class ScoreSheet;

class MorvathHandValueCalculator : public TablePart<MorvathHandValueCalculator> {
 public:
  struct View {
    Ref<Node> overlay, panel;
    Ref<ScoreSheet> sheet;
    Ref<RoundCompleteController> message;
    Ref<Button> resume, nextRound, home, close;
  };

  explicit MorvathHandValueCalculator(View view);

  // Appends the round's scores to the game's state and starts the round-complete message and the board. All
  // of the round's coins, XP and statistics, and the payout after the last round, are settled within this
  // call, because the conductor saves or clears the game in the same frame.
  void CalculateScore();

  void OpenHandViewPanel();   // During play; it stops game time.
  void CloseHandViewPanel();  // In either mode; nothing while it is closed.
  bool IsOpen() const { return _view.overlay->IsActiveSelf(); }
  void CloseWinPanel();

 private:
  void Open(bool atRoundEnd);
  Sequence BeginScoreMove();
  Sequence ResumePlay();

  View _view;
  Running _scoreMove, _resuming;
};

// The board draws the game's state whenever it opens, so a restored game needs no call.
void BuildScoreBoard(Node& root);
