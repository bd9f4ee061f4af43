/*
 * Presents one reward or a list of them and reports the click that collects them. Both ways of
 * showing go through Open, which first clears what an earlier reward has left behind. A single
 * reward may also offer an ad; once that has paid, a label flies from the ad button to the amount,
 * which then counts up. The flag _awaitsCollect links the parts: it lets one click through and
 * keeps Hide from closing a reward that is still uncollected.
 */
#include "menu/rewards/collect/CollectPanel.h"

#include <cmath>

#include "core/format/NumberFormatter.h"
#include "core/remote/RemoteConfigHelper.h"
#include "player/currency/CurrencyNames.h"

namespace {

constexpr auto kDefaultRewardSprite = "🎁";
constexpr float kLongestCollectDelay = 30;  // The panel has no other way out.

// An ad must make the reward larger, by more than a rounding error.
bool IsWorthAnAd(float multiplier) { return multiplier - 1 >= 1e-6f * std::max(multiplier, 1.f); }

}  // namespace

CollectPanel::CollectPanel(View view) : _view(view) {
  Listen(view.collectButton->MyButton->OnClick, &CollectPanel::CollectClicked);
}

void CollectPanel::ShowSingle(const CollectPanelRequest& request) {
  _view.rewardValueText->SetText(std::to_string(request.rewardAmount));
  _view.RewardItemImage->SetSprite(request.image.empty() ? kDefaultRewardSprite : request.image);
  _view.TitleImage->SetSprite(request.titleSprite);
  _view.TitleImage->SetActive(!request.titleSprite.empty());
  _view.RewardMessageText->SetText(request.message);
  _view.RewardMessageText->SetActive(!request.message.empty());
  Open(true, true);
  // This has to follow Open, which hides the ad button.
  if (IsWorthAnAd(request.rewardMultiplierWithAd)) Offer(request);
}

void CollectPanel::Offer(const CollectPanelRequest& request) {
  // The amount is copied, because the request is only a reference and may be gone by the time the
  // ad ends.
  const auto paid = [this, rewardAmount = request.rewardAmount](int finalReward) {
    if (!_view.BtnRewardMultiplierWithAd->IsActive()) return;  // The reward has gone since the ad began.
    OnMultiplied.Raise(finalReward);
    _view.BtnRewardMultiplierWithAd->SetActive(false);
    _rewardMultiplierSequence = Run(ShowMultipliedRewardValue(rewardAmount, finalReward));
  };
  _view.BtnRewardMultiplierWithAd->SetActive(true);
  _view.BtnRewardMultiplierWithAd->SetButton(request.rewardAmount, request.rewardMultiplierWithAd, paid,
                                             CurrencyNames::PictureOf(1, request.currency), "Get",
                                             request.analyticsMsg);
}

void CollectPanel::ShowMultiple(const std::vector<RewardData>& rewards, bool autoCollect) {
  // Cells are reused and the list only grows: after five rewards, a list of two fills the first
  // two cells and leaves the other three switched off.
  while (_rewardsUiList.size() < rewards.size())
    _rewardsUiList.emplace_back(BuildRewardSingleItem(*_view.multipleRewards));
  Open(false, !autoCollect);
  for (std::size_t i = 0; i < _rewardsUiList.size(); ++i) {
    _rewardsUiList[i]->SetActive(false);
    if (i >= rewards.size()) continue;
    _rewardsUiList[i]->SetData(rewards[i]);
    _rewardsUiList[i]->SetActive(true);
  }
}

void CollectPanel::Open(bool single, bool collectable) {
  // A fade still running from Hide would switch the panel off under the new reward.
  _fade.Stop();
  _rewardMultiplierSequence.Stop();
  // With automatic collecting there is no button to wait for, so Hide works straight away.
  _awaitsCollect = collectable;
  _view.singleReward->SetActive(single);
  _view.multipleRewards->SetActive(!single);
  // Stopping the sequence can leave its label in mid-flight, so it is hidden here.
  _view.rewardMultiplierText->SetActive(false);
  _view.BtnRewardMultiplierWithAd->SetActive(false);

  ButtonAdvance& collect = *_view.collectButton;
  // The delays are set before the button is switched on, and a remote value above 30 is cut down
  // to 30.
  collect.DelayVisibleTime = std::min(kLongestCollectDelay, RemoteConfigHelper::CollectBtnDelay);
  collect.DelayInteractableWithVisibility = RemoteConfigHelper::CollectBtnInteractableWithVisibility;
  collect.SetActive(collectable);

  GetNode().SetAlpha(1).SetActive(true);
  _view.content->SetScale(0.7f);
  _entrance = Tween(_view.content).ScaleTo(1, 0.3f).With(Ease::OutBack).OnRealTime();
}

void CollectPanel::CollectClicked() {
  // The flag is cleared before the event is raised, so a listener that shows the next reward can
  // set it again without losing it.
  if (!std::exchange(_awaitsCollect, false)) return;
  _view.collectButton->SetActive(false);
  _view.BtnRewardMultiplierWithAd->SetActive(false);
  OnCollectClicked.Raise();
}

void CollectPanel::HideCells() {
  for (auto cell : _rewardsUiList) cell->Hide(kFadeSeconds);
}

// A reward that has been shown since the caller's own keeps the panel open.
void CollectPanel::Hide(float seconds) {
  if (_awaitsCollect) return;
  // Kept in _fade so that Open can stop it before it switches the panel off.
  _fade = Tween().FadeTo(0, seconds).OnRealTime().OnComplete([this] { SetActive(false); });
}

Sequence CollectPanel::ShowMultipliedRewardValue(int rewardAmount, int finalReward) {
  // Widened before the subtraction, so the difference cannot overflow an int.
  const std::int64_t extra = std::int64_t{finalReward} - rewardAmount;
  _view.rewardMultiplierText->SetText(ShowExtraAddedValue ? "+" + std::to_string(extra)
                                                          : std::to_string(finalReward));
  Node& label = _view.rewardMultiplierText->GetNode();
  label.SetCanvasPosition(_view.BtnRewardMultiplierWithAd->GetNode().CanvasPosition());
  label.SetScale(FirstScale).SetActive(true);

  co_await Tween(label).MoveYTo(label.Position().y + HoverHeight, HoverDuration).OnRealTime();
  // The amount sits elsewhere in the tree, so its canvas position is converted into one that the
  // label can jump to.
  const Vec2 amountPosition = label.PositionFor(_view.rewardValueText->GetNode().CanvasPosition());
  co_await Tween(label)
      .JumpTo(amountPosition, JumpPower, 1, JumpDuration)
      .ScaleTo(LastScale, JumpDuration)
      .With(MultiplierScaleEase)
      .OnRealTime();
  label.SetActive(false);

  Tweener count = Tween().Value(0, 1, ValueIncreaseDuration, [this, rewardAmount, extra](float share) {
    // From 100 to 300 the extra is 200, so a share of 0.5 shows 200. Using double keeps large
    // amounts exact, and a share of 1 ends on the final reward.
    const auto shown = rewardAmount + std::llround(static_cast<double>(extra) * share);
    _view.rewardValueText->SetText(NumberFormatter::FormatNumberToMillion(shown, 9999));
  });
  co_await count.With(Ease::Linear).OnRealTime();
}
