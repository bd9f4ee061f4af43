/*
 * Steps through ScaleList and TimerList together after the delay, as far as the shorter one goes,
 * and ends on FinalScale.
 */
#include "ui/effects/PuchukEffect.h"

void PuchukEffect::StartPuchukEffect() {
  ImgPuchukObject->SetScale(StartScale);
  if (ImgPuchukObject.Get() != &GetNode()) ImgPuchukObject->SetActive(true);

  Tweener tween = Tween(ImgPuchukObject).OnRealTime().Delay(Delay);
  for (std::size_t i = 0; i < std::min(ScaleList.size(), TimerList.size()); ++i)
    tween.ScaleTo(ScaleList[i], TimerList[i]).Then();
  _sequence = tween.OnComplete([this] { ImgPuchukObject->SetScale(FinalScale); });
}
