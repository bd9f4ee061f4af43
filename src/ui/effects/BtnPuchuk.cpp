/*
 * Plays a list of scales when the button is pressed and another when it is released. A press sets
 * _held and a release clears it, so a release without a counted press plays nothing.
 */
#include "ui/effects/BtnPuchuk.h"

#include <span>

#include "engine/widgets/Button.h"

namespace {

struct Key {
  Vec2 scale;
  float seconds;
};

constexpr Key kPressed[] = {{{.85f, .90f}, .16f}, {{.90f, .95f}, .05f}, {{.87f, .92f}, .06f},
                            {{.85f, .90f}, .06f}, {{.90f, 1.f}, .03f},  {{.87f, .92f}, .05f}};
constexpr Key kReleased[] = {{{.95f, 1.f}, .08f}, {{1.f, 1.1f}, .03f}, {{.97f, 1.02f}, .08f},
                             {{.95f, 1.f}, .03f}, {{1.f, 1.1f}, .05f}, {{.97f, 1.02f}, .03f},
                             {{1.f, 1.f}, .01f}};

Running Play(Component& owner, std::span<const Key> keys) {
  // Each run starts from scale 1, wherever the last one left the node: after a full squeeze, the
  // release jumps from .87 by .92 to 1 and then moves to .95 by 1.
  owner.GetNode().SetScale(1);
  Tweener tween = owner.Tween().OnRealTime();
  for (const Key& key : keys) tween.ScaleTo(key.scale, key.seconds).Then();
  return tween;
}

}  // namespace

BtnPuchuk::BtnPuchuk() {
  Button& button = *GetNode().Get<Button>();
  Listen(button.OnPressed, &BtnPuchuk::Squeeze);
  Listen(button.OnReleased, &BtnPuchuk::Spring);
}

void BtnPuchuk::Squeeze() {
  _held = IsActive();
  if (_held) _moving = Play(*this, kPressed);
}

// Also for a button that was locked while held, which would otherwise stay squeezed.
void BtnPuchuk::Spring() {
  if (std::exchange(_held, false)) _moving = Play(*this, kReleased);
}

void BtnPuchuk::OnDisable() {
  // Clearing _held keeps a release that comes after disabling from starting the spring.
  if (std::exchange(_held, false) || _moving.IsRunning()) GetNode().SetScale(1);
  _moving.Stop();
}
