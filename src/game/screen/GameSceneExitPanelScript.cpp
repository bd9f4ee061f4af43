#include "game/screen/GameSceneExitPanelScript.h"

#include <fmt/core.h>

#include "core/state/TavrinConstants.h"

void ChangeHeightOfThePanel::MinimizeTheButtonPanel(bool minimize, float delay, float time) {
  _hiddenOnMinimize->SetActive(false);
  _change = Tween(_holder)
                .Delay(delay)
                .ResizeTo({_holder->Size().x, minimize ? MinimumPanelHeight : MaxPanelHeight}, time)
                .With(Ease::Linear)
                .OnComplete([this, minimize] { _hiddenOnMinimize->SetActive(!minimize); });
}

void GameSceneExitPanelScript::OnEnable() {
  const int stake = TavrinConstants::CoinsPerPoint;
  _coinTextMessage->SetText(fmt::format("You will lose {}", stake));
  _holder->SetSize({_holder->Size().x, MinimumPanelHeight});
  MinimizeTheButtonPanel(stake <= 0, 0.25f, 0.25f);
}

void GameSceneExitPanelScript::Arrange() {
  constexpr float kRibbonRoom = 80;
  Node& frame = *_holder->Parent();
  frame.SetSize({frame.Size().x, _holder->Size().y + kRibbonRoom});
}
