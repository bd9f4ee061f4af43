/*
 * A click plays one clip and schedules the return to the other, with _pressed holding which of
 * them was asked for last.
 */
#include "ui/effects/PressedAnimationScript.h"

#include "core/log/PrintLog.h"
#include "engine/widgets/Button.h"

namespace {
constexpr float kPressedSeconds = 0.25f;
}  // namespace

PressedAnimationScript::PressedAnimationScript() {
  Listen(GetNode().Get<Button>()->OnClick, &PressedAnimationScript::PlayPressedAnimation);
}

void PressedAnimationScript::Start() {
  // Looked up here and not in the constructor, so that an animator set after construction is kept.
  if (!ButtonAnimator) ButtonAnimator = GetNode().Get<Animator>();
}

void PressedAnimationScript::PlayPressedAnimation() {
  if (!ButtonAnimator) return PrintLog::Log("!!! Please attach Animator to the button !!!");
  SetPressed(true);
  Tween().OnRealTime().Delay(kPressedSeconds).OnComplete([this] { PlayIdleAnimation(); });
}

void PressedAnimationScript::SetPressed(bool pressed) {
  // Asking for the state it is already in does not restart the clip.
  if (ButtonAnimator && std::exchange(_pressed, pressed) != pressed)
    ButtonAnimator->Play(pressed ? "pressed" : "idle");
}
