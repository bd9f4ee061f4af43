// The exit confirmation. On a table with a stake it grows to make room for the line that names the loss, and
// while progress is unsaved for the line that says so.
#pragma once

#include "engine/draw/Label.h"

// A holder of buttons with two heights, and a part that only the greater one has room for.
class ChangeHeightOfThePanel : public Component {
 public:
  static constexpr float MinimumPanelHeight = 192, MaxPanelHeight = 252;

  ChangeHeightOfThePanel(Ref<Node> holder, Ref<Node> hiddenOnMinimize)
      : _holder(holder), _hiddenOnMinimize(hiddenOnMinimize) {}

  void MinimizeTheButtonPanel(bool minimize, float delay, float time);

 protected:
  Ref<Node> _holder;
  float _extraHeight = 0;  // Added to both heights.

 private:
  Ref<Node> _hiddenOnMinimize;
  Running _change;
};

class GameSceneExitPanelScript : public ChangeHeightOfThePanel {
 public:
  static constexpr float MostUnsavedLineHeight = 104;  // Three lines; a longer reason is made smaller.

  GameSceneExitPanelScript(Ref<Node> holder, Ref<Node> coinLine, Ref<Label> coinText, Ref<Label> unsavedText)
      : ChangeHeightOfThePanel(holder, coinLine), _coinTextMessage(coinText), _unsavedText(unsavedText) {}

 private:
  void OnEnable() override;
  void Update() override;
  void Arrange() override;
  void SayWhatIsUnsaved(bool belowTheCoins);

  Ref<Label> _coinTextMessage, _unsavedText;
  bool _saysUnsaved = false;
};
