// One tile of the picker: an emoji with its price.
#pragma once

#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"
#include "game/emoji/EmojiData.h"
#include "ui/effects/PuchukEffect.h"

class EmojiItemView : public Component {
 public:
  struct View {
    Ref<Button> button;
    Ref<Image> emojiImage, CurrencyIconImage;
    Ref<Label> PriceText;
    Ref<Node> PriceContainer;
    Ref<PuchukEffect> popIn;
  };

  explicit EmojiItemView(View view);

  void Show(const EmojiDataGameObject& emoji, float delay);  // It pops in after the delay.

  std::function<void(const EmojiDataGameObject&)> OnClickedAction;

 private:
  View _view;
  EmojiDataGameObject _emoji;
};
