/*
 * Starts the icon's tween and the dot cycle on each enabling, both bound to the node being active.
 * Direction, mode and circle time are read only at that moment.
 */
#include "ui/widgets/LoadingAnimation.h"

void LoadingAnimation::ShowDotText(bool showDots) {
  if (_loadingDotText) _loadingDotText->SetActive(showDots);
}

void LoadingAnimation::OnEnable() {
  if (_loadingDotText) RunWhileActive(CycleDots());
  if (auto* icon = GetNode().Get<Graphic>()) AnimateIcon(*icon);
}

void LoadingAnimation::AnimateIcon(Graphic& icon) {
  const float from = isClockwiseRotation ? 0 : 1, to = 1 - from;
  Tweener round = Tween().Loop().WhileActive();
  if (fillOnly) {
    icon.SetFill(from);
    round.FillTo(to, fullCircleTime);
  } else {
    // Clockwise runs from 0 to -360, the other way from -360 to 0. Both ends look alike, so the
    // loop shows no jump.
    GetNode().SetRotation(-360 * from);
    round.RotateTo(-360 * to, fullCircleTime);
  }
  round.With(Ease::Linear);
}

Sequence LoadingAnimation::CycleDots() {
  for (int dots = 0;; dots = dots < TotalDots ? dots + 1 : 0) {
    _loadingDotText->SetText(std::string(dots, '.'));
    co_await RealSeconds(delayBetweenDots);
  }
}
