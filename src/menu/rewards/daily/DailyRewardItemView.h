// The tile of one day. Its node is named after the day: "Day_3".
#pragma once

#include "core/remote/RewardRecords.h"
#include "engine/draw/Box.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "platform/Clock.h"

class DailyRewardItemView : public Component {
 public:
  using ClickAction = std::function<void(DailyRewardsData)>;

  static constexpr Vec2 kSize{120, 250};  // With the room for the indicator below the card.

  DailyRewardItemView();

  // With a start date other than kZeroDate it shows the day's date instead of its number.
  void SetData(const DailyRewardsData& data, ClickAction clickAction, LocalTime dailyRewardStartDate);
  void ShowCollectIndicator(bool missedToCollect);

 private:
  void ShowStatus(CollectStatus status);

  DailyRewardsData _data;
  ClickAction _onClickAction;
  Ref<Box> _card, _collectIndicator;
  Ref<Node> _content, _collectedMark, _missedMark;
  Ref<Label> _dayText, _amountText, _collectIndicatorText;
  Ref<Image> _itemImage, _imgCurrencyIcon;
};

// A white glyph on a disc that fills the node.
Node& BuildStatusMark(Node& node, const Sprite& glyph, Gradient fill);

int FirstAmount(const std::vector<RewardData>& rewards);  // 0 when there is none, and never negative.
