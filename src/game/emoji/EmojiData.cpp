/*
 * Turns a downloaded emoji list into one that the table can draw, then filters and orders it for
 * the picker. UsableEmoji drops entries without a preview picture and passes the rest through
 * Tame, which clamps numbers and removes missing pictures. OfferedEmoji and CanAfford apply the
 * picker's rules to the result.
 */
#include "game/emoji/EmojiData.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr std::size_t kMaxEmoji = 60, kMaxParts = 8;
constexpr float kMaxReach = 300, kMaxFlightTime = 3, kMaxLifetime = 20;

// Only the value decides T. The bounds are kept out of deduction, so plain integers can limit a
// float.
template <class T>
void Limit(T& value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  value = std::clamp(value, low, high);
}

template <class T, class PictureOf>
void KeepDrawable(std::vector<T>& items, std::size_t most, PictureOf pictureOf) {
  // Items without a picture go before the cut, so they do not use up places. Of 70 emoji with 15
  // undrawable, all 55 others stay.
  std::erase_if(items, [&](const T& item) { return !Image::Exists(std::invoke(pictureOf, item)); });
  if (items.size() > most) items.resize(most);
}

void ClearIfMissing(Sprite& sprite) {
  if (!Image::Exists(sprite)) sprite.clear();
}

void Tame(EmojiDataGameObject& emoji) {
  emoji.Price = std::max(emoji.Price, 0);
  Limit(emoji.DurationOfTwoStep, 0, kMaxFlightTime);
  Limit(emoji.EmojiDuration, 1, kMaxLifetime);
  Limit(emoji.DistanceFromPlayer.x, -kMaxReach, kMaxReach);
  Limit(emoji.DistanceFromPlayer.y, -kMaxReach, kMaxReach);
  Limit(emoji.flight.height, -kMaxReach, kMaxReach);
  Limit(emoji.flight.hops, 1, 10);
  Limit(emoji.flight.spin, -3600, 3600);
  // An absent angle stays absent, since that means the picture need not face its target.
  if (emoji.flight.nose) Limit(*emoji.flight.nose, -360, 360);
  Limit(emoji.MainAnimation.gravity, -2000, 2000);
  // Only the name is cleared, not the emoji: an empty landing image leaves the flying picture in
  // place.
  ClearIfMissing(emoji.MainAnimation.image);
  KeepDrawable(emoji.MainAnimation.burst, kMaxParts, std::identity());
  KeepDrawable(emoji.movingObjects, kMaxParts, &MovingObjectOfEmoji::image);
  for (MovingObjectOfEmoji& part : emoji.movingObjects) {
    Limit(part.waitBeforeMoving, 0, kMaxLifetime);
    Limit(part.durationToReach, 0, kMaxLifetime);
    ClearIfMissing(part.ChangedImageAfterReachingTarget);
  }
}

}  // namespace

EmojiList UsableEmoji(EmojiList list) {
  KeepDrawable(list, kMaxEmoji, &EmojiDataGameObject::emojiPreviewImage);
  for (EmojiDataGameObject& emoji : list) Tame(emoji);
  return list;
}

EmojiList OfferedEmoji(EmojiList list, bool forSelf) {
  if (!forSelf) std::erase_if(list, [](const auto& emoji) { return emoji.ForSelfOnly; });
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    // False sorts before true, which puts coins ahead of gems. The price decides only within one
    // currency, so an emoji for 500 coins still precedes one for 5 gems.
    return std::tie(a.currencyIsGem, a.Price, a.emojiName) < std::tie(b.currencyIsGem, b.Price, b.emojiName);
  });
  return list;
}

bool CanAfford(const EmojiDataGameObject& emoji, int balance, int stake) {
  return emoji.currencyIsGem ? balance >= emoji.Price : balance > stake;
}
