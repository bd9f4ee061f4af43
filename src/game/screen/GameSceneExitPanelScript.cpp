#include "game/screen/GameSceneExitPanelScript.h"

#include <fmt/core.h>

#include "core/state/TavrinConstants.h"
#include "ui/dialogue/Leaving.h"

void ChangeHeightOfThePanel::MinimizeTheButtonPanel(bool minimize, float delay, float time) {
  _hiddenOnMinimize->SetActive(false);
  _change =
      Tween(_holder)
          .Delay(delay)
          .ResizeTo({_holder->Size().x, _extraHeight + (minimize ? MinimumPanelHeight : MaxPanelHeight)},
                    time)
          .With(Ease::Linear)
          .OnComplete([this, minimize] { _hiddenOnMinimize->SetActive(!minimize); });
}

void GameSceneExitPanelScript::OnEnable() {
  const int stake = TavrinConstants::CoinsPerPoint;
  _coinTextMessage->SetText(fmt::format("You will lose {}", stake));
  SayWhatIsUnsaved(stake > 0);
  _holder->SetSize({_holder->Size().x, _extraHeight + MinimumPanelHeight});
  MinimizeTheButtonPanel(stake <= 0, 0.25f, 0.25f);
}

// Opening the panel is a moment at which the player waits, so it tries to store first.
void GameSceneExitPanelScript::SayWhatIsUnsaved(bool belowTheCoins) {
  const auto lost = Leaving::WhatWouldBeLost();
  Node& line = _unsavedText->GetNode();
  line.SetActive(lost.has_value());
  _unsavedText->SetText(lost.value_or(""));
  _extraHeight = lost ? UnsavedLineHeight + 12 : 0;
  const float top = belowTheCoins ? MaxPanelHeight - MinimumPanelHeight + 72 : 72;
  line.SetPosition({0, -top - UnsavedLineHeight / 2});
}

void GameSceneExitPanelScript::Arrange() {
  constexpr float kRibbonRoom = 80;
  Node& frame = *_holder->Parent();
  frame.SetSize({frame.Size().x, _holder->Size().y + kRibbonRoom});
}
