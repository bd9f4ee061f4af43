/*
 * Fades and pops the banner in, then out after an optional delay or on request; the node is
 * switched off only when the fade-out has ended.
 */
#include "game/touch/QuesselNotification.h"

void QuesselNotification::SetNotificationMessage(const std::string& message, std::optional<float> hideAfter) {
  _message->SetText(message);
  GetNode().SetActive(true).SetAlpha(0).SetScale(0.8f);
  Tweener show = Tween().OnRealTime().FadeTo(1, 0.15f).ScaleTo(1, 0.2f).With(Ease::OutBack);
  if (hideAfter) show.Delay(*hideAfter).OnComplete([this] { CloseNotification(); });
  _animation = show;
}

void QuesselNotification::CloseNotification() {
  _animation = Tween().OnRealTime().FadeTo(0, 0.2f).OnComplete([this] { SetActive(false); });
}
