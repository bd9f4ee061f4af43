// A reward's picture with its amount.
#pragma once

#include "core/scenes/TavrinUtil.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"

class ItemImageValue : public Component {
 public:
  ItemImageValue(Ref<Image> image, Ref<Label> valueText) : _image(image), _valueText(valueText) {}

  // Also turns the amount back on, so a caller that wants it hidden must call ShowValue(false)
  // afterwards.
  void SetData(const Sprite& sprite, int value, bool showValueInShortFormat) {
    _image->SetSprite(sprite);
    _valueText->SetText(showValueInShortFormat ? TavrinUtil::FormatNumberToMillion(value)
                                               : std::to_string(value));
    ShowValue(true);
  }

  void ShowValue(bool show) { _valueText->SetActive(show); }

  void Fade(float fadeValue, float fadeTime) {
    // A fade still running would go on changing the alpha against the new one. A time of 0 or less
    // sets the value at once.
    _fade.Stop();
    if (fadeTime > 0) {
      _fade = Tween().FadeTo(fadeValue, fadeTime).WhileActive();
    } else {
      GetNode().SetAlpha(fadeValue);
    }
  }

 private:
  Ref<Image> _image;
  Ref<Label> _valueText;
  Running _fade;
};
