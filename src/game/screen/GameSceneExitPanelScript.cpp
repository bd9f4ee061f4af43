/*
 * Fits the exit confirmation to the lines it has to show. OnEnable writes them, sets the holder to
 * its small height and lets it grow if there is a stake; Update does this again when the unsaved
 * state changes, and Arrange sizes the outer frame to the holder.
 */
#include "game/screen/GameSceneExitPanelScript.h"

#include <fmt/core.h>

#include "core/state/TavrinConstants.h"
#include "platform/Platform.h"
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
  // SayWhatIsUnsaved must have run by now, since it sets the _extraHeight that is added here.
  _holder->SetSize({_holder->Size().x, _extraHeight + MinimumPanelHeight});
  MinimizeTheButtonPanel(stake <= 0, 0.25f, 0.25f);
}

// The line that has come untrue goes, as when room comes back while the panel is open, and the other way.
void GameSceneExitPanelScript::Update() {
  if (_saysUnsaved == Platform::Unsaved().has_value()) return;
  const int stake = TavrinConstants::CoinsPerPoint;
  SayWhatIsUnsaved(stake > 0);
  MinimizeTheButtonPanel(stake <= 0, 0, 0.25f);
}

// Opening the panel is a moment at which the player waits, so it tries to store first.
void GameSceneExitPanelScript::SayWhatIsUnsaved(bool belowTheCoins) {
  const auto lost = Leaving::WhatWouldBeLost();
  _saysUnsaved = lost.has_value();
  Node& line = _unsavedText->GetNode();
  line.SetActive(lost.has_value());
  _unsavedText->SetText(lost.value_or(""));
  constexpr float kGap = 12, kQuestionBottom = 65, kCoinLineBottom = 133;
  const float height = std::clamp(_unsavedText->PreferredSize().y + 4, 0.f, MostUnsavedLineHeight);
  line.SetSize({line.Size().x, height});
  _extraHeight = lost ? height + kGap : 0;
  const float top = (belowTheCoins ? kCoinLineBottom : kQuestionBottom) + kGap;
  line.SetPosition({0, -top - height / 2});
}

void GameSceneExitPanelScript::Arrange() {
  constexpr float kRibbonRoom = 80;
  Node& frame = *_holder->Parent();
  frame.SetSize({frame.Size().x, _holder->Size().y + kRibbonRoom});
}
