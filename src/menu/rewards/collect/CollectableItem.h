// One flying coin, gem or star.
#pragma once

#include "engine/draw/Image.h"

// Shows one picture whose sprite and opacity can be changed, so that the same node can serve run
// after run.
class CollectableItem : public Component {
 public:
  void SetImage(const Sprite& sprite) { _itemImage->SetSprite(sprite.empty() ? kDefaultSprite : sprite); }

  // Stops the running fade first, so that it cannot overwrite an alpha set at once.
  void AnimateFade(float alpha, float duration) {
    _fade.Stop();
    if (duration > 0) {
      _fade = Tween().FadeTo(alpha, duration).OnRealTime().WhileActive();
    } else {
      GetNode().SetAlpha(alpha);
    }
  }

 private:
  static constexpr auto kDefaultSprite = "icons/coin";

  Ref<Image> _itemImage = GetNode().Attach<Image>(kDefaultSprite);
  Running _fade;
};
