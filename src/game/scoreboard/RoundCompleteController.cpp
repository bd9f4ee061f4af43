/*
 * Plays the round-complete message each time it is enabled: it grows from nothing to double size,
 * settles at normal size, then hides itself and tells its listeners.
 */
#include "game/scoreboard/RoundCompleteController.h"

#include "ui/audio/HapticFeedbackController.h"

void RoundCompleteController::OnEnable() {
  if (auto* haptics = HapticFeedbackController::GetInstance()) haptics->PlayRoundOverHapticEffect();
  GetNode().SetScale(0);
  Tweener pop = Tween().OnRealTime().WhileActive();
  pop.ScaleTo(2, 0.6f).With(Ease::OutCubic).Then().ScaleTo(1, 0.6f).With(Ease::InOutCubic);
  pop.Delay(0.5f).OnComplete([this] { ExitPanel(); });
}

void RoundCompleteController::ExitPanel() {
  SetActive(false);
  OnAnimationConplete.Raise();
}
