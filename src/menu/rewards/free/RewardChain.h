// The strip of rewards that unlock one after the other, with a line that grows from each to the next.
#pragma once

#include <span>

#include "core/remote/RewardRecords.h"
#include "engine/draw/Box.h"

class RewardedVideoAdBtn;
class ScrollView;

class RewardChain : public Component {
 public:
  static constexpr float ConnectorDuration = 1;

  // Makes its node a scroll view. `emptyNote` shows while there are no rewards.
  explicit RewardChain(Ref<Node> emptyNote);

  void SetRewards(std::span<const FreeReward> rewards);
  void ShowPosition(int position, bool animated);  // The slots before it are collected.

  Event<bool> OnClaim;  // That of any slot.

 private:
  struct Slot {
    Ref<RewardedVideoAdBtn> button;
    Ref<Box> connector;  // From the slot before.
  };

  void AddSlot();
  void ScrollTo(int position, bool animated);

  Ref<ScrollView> _scroll;
  Ref<Node> _emptyNote;
  std::vector<Slot> _slots;
  Running _scrolling, _connecting;
};
