// The conductor: it starts or resumes a game and takes each round through deal, bids, tricks and scoring.
//
// Whatever a step pays or counts, it does in the frame that saves or clears the game. A frame is stored
// whole, so a game that is killed at any moment neither repeats nor loses anything.
#pragma once

#include "game/conductor/GameState.h"
#include "game/rules/ResumePoint.h"
#include "game/scene/TablePart.h"

class GameManagerMorvath : public TablePart<GameManagerMorvath> {
 public:
  GameState& State() { return _state; }

  void ReDistribute();   // Deals the current round again, at random.
  void StartNewRound();  // From the score board; it does nothing unless a scored round waits.

  void Forfeit();  // Costs the stake, a loss if there is a stake, and a view of the card history.

  // Stops play for good and removes the saved game. It charges nothing.
  void Abandon();
  bool IsAbandoned() const { return _abandoned; }

  // From the start of a round's end until the next deal; the back key leaves the score board open meanwhile.
  bool IsRoundFinished() const { return _morvathRoundFinish; }
  // From a round's result until the next deal; leaving is free then.
  bool IsHaatFinished() const { return _state.IsRoundScored() || _wonByEightBid; }

  bool IsPlayingGame = true;               // False while a panel keeps the human from the cards.
  static inline bool OngoingGame = false;  // A game has been started in this visit to the table.

  // True when the first card of a round is asked for, false when the round ends.
  Event<bool> OnPlayingTricks;

 private:
  void Start() override;

  void StartNewGame();
  bool IsNextRoundDue() const;
  bool IsRoundPlayedOut() const { return _state.played.size() == kDeckSize && _state.trick.empty(); }
  void ProceedNewRound();

  Sequence Resume(ResumePoint::Step step);
  Sequence DealAndPlay();
  Sequence PlayFrom(ResumePoint::Step step);
  Sequence RoundHasFinished();

  GameState _state;
  Running _round;
  bool _wonByEightBid = false, _abandoned = false, _morvathRoundFinish = false;
};
