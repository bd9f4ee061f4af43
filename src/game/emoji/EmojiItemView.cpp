/*
 * Fills one picker tile from an emoji and reports taps with the emoji that it shows, so tiles can
 * be reused for another list.
 */
#include "game/emoji/EmojiItemView.h"

#include "ui/images/Images.h"

EmojiItemView::EmojiItemView(View view) : _view(view) {
  // OnClickedAction must be set before a tap can arrive, as calling an empty std::function throws.
  Listen(view.button->OnClick, [this] { OnClickedAction(_emoji); });
}

void EmojiItemView::Show(const EmojiDataGameObject& emoji, float delay) {
  _emoji = emoji;
  _view.button->GetNode().SetName("Emoji_" + emoji.emojiID);
  _view.emojiImage->SetSprite(emoji.emojiPreviewImage);
  // Without a price the pill is hidden, and the picture moves to the middle.
  _view.emojiImage->GetNode().SetPosition({0, emoji.Price > 0 ? 19.f : 0});
  _view.PriceText->SetText(std::to_string(emoji.Price));
  _view.CurrencyIconImage->SetSprite(Images::GetImage(ToString(emoji.PaidIn())));
  _view.PriceContainer->SetActive(emoji.Price > 0);
  _view.popIn->Delay = delay;
  SetActive(true);
  _view.popIn->StartPuchukEffect();
}
