// Greets the player on a table with a stake and charges its gems. The deal goes on behind it, but the game is
// not saved until the entry is paid (SaveStateHandlerMorvath::HoldSaving).
#pragma once

#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"
#include "game/scene/TablePart.h"

class GameEntryController : public TablePart<GameEntryController> {
 public:
  struct View {
    Ref<Button> start, startWithAd, back;
    Ref<Label> win, doubleWin, gems;
    Ref<Node> fee;
  };

  explicit GameEntryController(View view);

  // Called by the conductor before a new game's first deal. On a table without a stake it does nothing.
  void Greet();
  bool IsOpen() const { return IsActive(); }

  void BtnBackClicked();  // Abandons the game at no cost. The back key does the same.

 private:
  bool CanPay() const { return _userGems >= _gemsPerGame; }

  void SubmitChoices();
  void SubmitChoicesAndStart();
  void StartWithAd();
  void RewardAdWatched(bool success);
  void ShowAdsNotAvailable();

  View _view;
  int _userGems = 0, _gemsPerGame = 0;
  bool _undecided = false;  // From the greeting until the player has paid or left.
  Subscription _interstitialOpened, _interstitialClosed;
};

void BuildEntryPanel(Node& root);  // Over the bid dialog, which may open behind it.
