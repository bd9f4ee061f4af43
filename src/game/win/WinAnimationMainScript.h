// The overlay of a game won on points. It covers the final board, to which its result button leads.
#pragma once

#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"
#include "game/scene/TablePart.h"

class WinAnimationMainScript : public TablePart<WinAnimationMainScript> {
 public:
  struct View {
    Ref<Label> message, coins;
    Ref<Node> coinsPill;
    Ref<Button> result;
  };

  explicit WinAnimationMainScript(View view);

  void ShowWinAnimation(bool show);
  void SetWinMessage(const std::string& message) { _view.message->SetText(message); }
  void SetCoinsWon(int coins);
  void ShowOnlyNewButton(bool showOnlyNewButton) { _view.result->SetActive(!showOnlyNewButton); }

 private:
  View _view;
};
