/*
 * Builds the tile of one day once and refills it from a record with each SetData. The status
 * decides the card's style, the fading and which mark is visible, while the texts and pictures
 * come from the day and its first reward. The collect indicator is separate: SetData hides it, and
 * the list turns it on afterwards for the tile it picks. A tap hands the stored record to the
 * callback.
 */
#include "menu/rewards/daily/DailyRewardItemView.h"

#include <fmt/core.h>

#include "core/format/DateAndTimeHelper.h"
#include "core/scenes/TavrinUtil.h"
#include "ui/images/Images.h"
#include "ui/theme/Kit.h"

namespace {

constexpr Gradient kOrange{Color::Hex(0xffa25e), Color::Hex(0xe2672a)};
constexpr float kPastAlpha = 0.4f;

BoxStyle CardStyle(CollectStatus status) {
  BoxStyle style = Theme::kWell;
  if (status == CollectStatus::canCollect) return Theme::kChosen;
  if (status == CollectStatus::collected) style.fill = Theme::kNightDeep.WithAlpha(0.75f);
  if (status == CollectStatus::missedToCollect) {
    style.border = kOrange;
    style.borderWidth = 2.5f;
  }
  return style;
}

}  // namespace

int FirstAmount(const std::vector<RewardData>& rewards) {
  return rewards.empty() ? 0 : std::max(0, rewards.front().amount);
}

Node& BuildStatusMark(Node& node, const Sprite& glyph, Gradient fill) {
  node.Attach<Box>(BoxStyle{fill, Theme::kRound, {}, 0, Theme::kSoftShadow});
  // The margin grows with the disc: at a width of 52 it is 8.84 on each side, leaving about 34 for
  // the glyph.
  node.Add("Icon").Stretch(Insets::All(node.Size().x * 0.17f)).Attach<Image>(glyph);
  return node;
}

DailyRewardItemView::DailyRewardItemView() {
  // Raised by 18 to leave room below: in a tile 250 high the card reaches from -81 to 117, and the
  // indicator, centred at -95, overlaps its lower edge by 9.
  Node& card = GetNode().Add("Card", {0, 18}, {kSize.x, 198});
  _card = card.Attach<Box>(Theme::kWell);
  // Holds the texts and pictures apart from the marks, so that fading a past day leaves its check
  // mark at full strength.
  _content = card.Add("Content");
  _dayText =
      _content->Add("DayText", {0, 71}, {104, 30}).Attach<Label>("", Theme::Sized(Theme::kCaption, 21));
  _itemImage = _content->Add("ItemImage", {0, 8}, {86, 86}).Attach<Image>();
  _imgCurrencyIcon = _content->Add("CurrencyIcon", {-37, -57}, {22, 22}).Attach<Image>();
  _amountText =
      _content->Add("AmountText", {13, -57}, {72, 36}).Attach<Label>("", Theme::Sized(Theme::kAmount, 26));
  _collectedMark = BuildStatusMark(card.Add("Collected", {0, 4}, {52, 52}), "icons/check", Theme::kGreen);
  _missedMark = BuildStatusMark(card.Add("Missed", {32, -14}, {38, 38}), "icons/ad", kOrange);

  Node& indicator = card.Add("CollectIndicator", {0, -113}, {128, 46});
  _collectIndicator = indicator.Attach<Box>(BoxStyle{});
  _collectIndicatorText = indicator.Add("Text")
                              .Stretch({10, 0, 10, 0})
                              .Attach<Label>("", TextStyle{.size = 25, .shadow = kBlack.WithAlpha(0.25f)});

  Listen(Kit::BareButton(GetNode()).OnClick, [this] {
    if (const ClickAction action = _onClickAction) action(_data);  // A copy: it refills this tile.
  });
}

void DailyRewardItemView::SetData(const DailyRewardsData& data, ClickAction clickAction,
                                  LocalTime dailyRewardStartDate) {
  _data = data;
  _onClickAction = std::move(clickAction);
  GetNode().SetName(fmt::format("Day_{}", data.day));
  ShowStatus(data.collectStatus);

  // Day 1 is the starting date itself, so day 3 of a cycle begun on 10 May shows 12 May. The clamp
  // bounds the shift for a day number out of range.
  const LocalTime date = dailyRewardStartDate + std::chrono::days(std::clamp(data.day, 1, 1000) - 1);
  _dayText->SetText(dailyRewardStartDate == kZeroDate ? fmt::format("Day {0}", data.day)
                                                      : DateAndTimeHelper::ToFormat(date, "d MMM"));
  _amountText->SetText(TavrinUtil::FormatNumberToMillion(FirstAmount(data.rewards)));
  _itemImage->SetSprite(Images::GetImage(data.image.identifier));
  _imgCurrencyIcon->SetSprite(data.rewards.empty() ? "" : Images::GetImage(data.rewards[0].itemIdentifier));
}

void DailyRewardItemView::ShowStatus(CollectStatus status) {
  using enum CollectStatus;
  _card->SetStyle(CardStyle(status));
  _content->SetAlpha(status == collected || status == missedCantCollect ? kPastAlpha : 1);
  _collectedMark->SetActive(status == collected);
  _missedMark->SetActive(status == missedToCollect);
  // Every refill ends with the indicator off, so ShowCollectIndicator has to come after SetData.
  _collectIndicator->SetActive(false);
}

void DailyRewardItemView::ShowCollectIndicator(bool missedToCollect) {
  // Style and text are both set each time, because a refilled tile can change from one use to the
  // other.
  _collectIndicator->SetStyle(
      {missedToCollect ? kOrange : Theme::kGreen, 18, kWhite.WithAlpha(0.35f), 1.5f, Theme::kSoftShadow});
  _collectIndicatorText->SetText(missedToCollect ? "Catch up" : "Collect");
  _collectIndicator->SetActive(true);
}
