/*
 * Lays the rewards out as a row of ad buttons in a horizontal scroll view and shows how far the
 * player has come. SetRewards fits the number of slots to the list and rewinds the strip;
 * ShowPosition then sets the state of the slots and scrolls to the current one. Locks and
 * connector fills are set in ShowPosition alone, so it has to follow SetRewards whenever slots
 * were added.
 */
#include "menu/rewards/free/RewardChain.h"

#include "ads/buttons/RewardedVideoAdBtn.h"
#include "ui/theme/Kit.h"

namespace {

constexpr float kGap = 32, kPitch = RewardedVideoAdBtn::kSize.x + kGap;
constexpr float kScrollSeconds = 1;

}  // namespace

RewardChain::RewardChain(Ref<Node> emptyNote)
    : _scroll(GetNode().Attach<ScrollView>(ScrollView::Axis::Horizontal)), _emptyNote(emptyNote) {
  // A drag ends the running scroll tween, which would otherwise keep moving the content against
  // the finger.
  Listen(_scroll->OnDragBegan, [this] { _scrolling.Stop(); });
}

void RewardChain::SetRewards(std::span<const FreeReward> rewards) {
  // Surplus slots go from the back, so those that remain keep their index, and with it their place
  // and name.
  for (; _slots.size() > rewards.size(); _slots.pop_back()) _slots.back().button->GetNode().Destroy();
  while (_slots.size() < rewards.size()) AddSlot();
  for (int i = 0; const FreeReward& reward : rewards) {
    RewardedVideoAdBtn& button = *_slots[i].button;
    button.SetValues(++i, reward.is_coin ? ECurrency::coin : ECurrency::gem, reward.reward_value,
                     reward.ad_free);
  }
  // Slot centres start at half a pitch plus 8, so the extra 16 leaves a margin of 24 at both ends.
  _scroll->Content().SetSize({kPitch * rewards.size() + kGap / 2, GetNode().Size().y});
  _scroll->ScrollToStart();
  _emptyNote->SetActive(rewards.empty());
}

void RewardChain::AddSlot() {
  const int index = _slots.size();
  auto& button = BuildRewardedVideoAdBtn(_scroll->Content(), "AdReward_" + std::to_string(index + 1),
                                         {kPitch * (index + 0.5f) + kGap / 4, 0});
  Listen(button.OnClaim, [this](bool updateDataOnly) { OnClaim.Raise(updateDataOnly); });
  // The offset is taken from the button's centre and puts the line in the middle of the gap to its
  // left. The first slot has no predecessor, so its line stays hidden.
  Node& line = button.GetNode().SetAnchor(Anchor::Left).Add("Connector", {-kPitch / 2, 0}, {kGap - 6, 10});
  _slots.push_back({button, Kit::ProgressBar(line.SetActive(index > 0))});
}

// A position equal to the number of slots is valid: every slot is then collected and no slot is
// unlocked.
void RewardChain::ShowPosition(int position, bool animated) {
  _connecting.Stop();
  for (int i = 0; i < std::ssize(_slots); ++i) {
    const auto& [button, connector] = _slots[i];
    button->LockUnlockRewards(i != position);
    button->CollectedReward(i < position);
    const bool grows = animated && i == position;
    // The connector about to grow has to start empty; the others are set to their final fill at
    // once.
    connector->SetFill(i <= position && !grows ? 1 : 0);
    if (grows) _connecting = Tween(connector).FillTo(1, ConnectorDuration);
  }
  ScrollTo(position, animated);
}

void RewardChain::ScrollTo(int position, bool animated) {
  Node& content = _scroll->Content();
  const float width = content.Size().x, reach = std::max(0.f, width - GetNode().Size().x) / 2;
  // Brings the slot to the middle of the view without scrolling past an end. Content 1000 wide in
  // a view of 600 may move 200 either way; content narrower than the view stays centred.
  const float x = std::clamp(width / 2 - kPitch * (position + 0.5f), -reach, reach);
  _scroll->SetVelocity(0);
  _scrolling.Stop();
  if (animated) {
    _scrolling = Tween(content).MoveXTo(x, kScrollSeconds).With(Ease::InOutQuad);
  } else {
    content.SetPosition({x, 0});
  }
}
