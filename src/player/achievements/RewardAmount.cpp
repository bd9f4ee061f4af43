/*
 * Builds an icon with a label beside it and resizes the pair to its text, and lines up three such
 * pairs in a row for coins, XP and gems.
 */
#include "player/achievements/RewardAmount.h"

#include "engine/scene/Layout.h"
#include "ui/theme/Theme.h"

namespace {

constexpr float kIconSize = 30, kGap = 5;

}  // namespace

RewardAmount::RewardAmount(const Sprite& icon) {
  _icon = GetNode().Add("Icon", {kIconSize / 2, 0}, {kIconSize, kIconSize}).SetAnchor(Anchor::Left);
  _icon->Attach<Image>(icon);
  _label = GetNode()
               .Add("Txt" + GetNode().Name() + "Value")
               .Stretch({kIconSize + kGap, 0, 0, 0})
               .Attach<Label>("", Theme::Aligned(Theme::Sized(Theme::kAmount, 22), Align::Left));
}

void RewardAmount::Set(bool shown, const std::string& text) {
  SetActive(shown);
  if (!shown) return;
  _label->SetText(text);
  _label->SetColor(text.starts_with('-') ? Theme::kBad : Theme::kAccent);
  // Measured after SetText, so that the width fits the new amount: a 40-wide text gives 30 + 5 +
  // 42 = 77, and a long one stops at 115.
  GetNode().SetSize({kIconSize + kGap + std::min(_label->PreferredSize().x + 2, 80.f), kIconSize});
}

RewardAmounts::RewardAmounts(Node& row)
    : coin(row.Add("Coin").Attach<RewardAmount>("icons/coin")),
      xp(row.Add("Xp").Attach<RewardAmount>("icons/xp")),
      gem(row.Add("Gem").Attach<RewardAmount>("icons/gem")) {
  row.Attach<Layout>(Layout::Row(14));
}
