/*
 * Runs each extra as a sequence held in its own handle, _rest for the lock after a click and
 * _reveal for the delayed fade, so that enabling and disabling can stop either one.
 */
#include "ui/widgets/ButtonAdvance.h"

#include "core/log/PrintLog.h"

namespace {
constexpr float kFadeSeconds = 1;
}  // namespace

void ButtonAdvance::SetButtonText(const std::string& text) {
  if (ButtonText) ButtonText->SetText(text);
}

void ButtonAdvance::AddDisableOnClick() {
  // The check keeps a second call from adding a second listener, which would start two rests for
  // each click.
  if (!MyButton || _disableOnClick.IsActive()) return;
  _disableOnClick = Listen(MyButton->OnClick, [this] { _rest = Run(Rest()); });
}

void ButtonAdvance::SetButtonVisibility(float alphaValue) {
  const float alpha = alphaValue >= 0 && alphaValue <= 1 ? alphaValue : 1;
  // With DelayInteractableWithVisibility the button accepts clicks only at full alpha, so it stays
  // locked through the whole fade.
  if (MyButton) MyButton->SetInteractable(alpha == 1 || !DelayInteractableWithVisibility);
  GetNode().SetAlpha(alpha);
}

void ButtonAdvance::OnEnable() {
  if (!MyButton) return PrintLog::Warning("Button is not added so custom options can't be added");
  if (!DisableOnClick) _rest.Stop();
  if (DelayVisibility && !DelayVisibilityOnStartOnly) return DelayTheVisibility();
  _reveal.Stop();
  SetButtonVisibility(1);
}

void ButtonAdvance::Start() {
  if (DisableOnClick) AddDisableOnClick();
}

void ButtonAdvance::OnDisable() {
  if (!ResetOnEnabled) return;
  _rest.Stop();
  _reveal.Stop();
}

Sequence ButtonAdvance::Rest() {
  MyButton->SetInteractable(false);
  if (DisableTimeOut > 0) co_await RealSeconds(DisableTimeOut);
  MyButton->SetInteractable(true);
}

Sequence ButtonAdvance::Reveal() {
  SetButtonVisibility(0);
  if (DelayVisibleTime > 0) co_await RealSeconds(DelayVisibleTime);
  // Each step goes through SetButtonVisibility, so the last one, at alpha 1, also unlocks the
  // button. With a delay of 2 seconds that is after 3.
  Tweener fade = Tween().Value(0, 1, kFadeSeconds, [this](float alpha) { SetButtonVisibility(alpha); });
  co_await fade.With(Ease::Linear).OnRealTime();
}
