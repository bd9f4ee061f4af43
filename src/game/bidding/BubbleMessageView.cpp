/*
 * Shows a seat's message at once or after a short random pause, during which the old text stays.
 */
#include "game/bidding/BubbleMessageView.h"

#include "platform/Random.h"

void BubbleMessageView::OnEnable() {
  // A punch cut off by hiding can leave an odd scale, and the next would start from it.
  GetNode().SetScale(1);
  Tween().WhileActive().PunchScale(0.4f, 0.2f);
}

void BubbleMessageView::SetMessage(const std::string& message, bool updateMsgWithDelay) {
  SetActive(true);
  // Keeps an older, waiting message from overwriting this one.
  _delayed.Stop();
  if (!updateMsgWithDelay) return _text->SetText(message);
  _delayed = Tween().WhileActive().Delay(Random::Range(0.2f, 0.5f)).Call([this, message] {
    _text->SetText(message);
  });
}
