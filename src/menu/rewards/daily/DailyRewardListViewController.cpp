/*
 * Shows the calendar's days as tiles and sends a tap on one to the right kind of claim. Today's
 * reward is claimed at once; a missed one goes through an offer, then a rewarded ad, and is
 * claimed only if the ad succeeds. Both ways meet in ClaimSuccess, which offers the coins for
 * collection and reloads the list. The tiles hold copies of the records, so a changed status
 * appears only with a reload. The streak bar is fed both by the reload and by streak events, and
 * _loadStreakOnDataLoading keeps the two from disturbing each other.
 */
#include "menu/rewards/daily/DailyRewardListViewController.h"

#include <fmt/core.h>

#include "core/analytics/AnalyticsData.h"
#include "core/log/PrintLog.h"
#include "core/log/ReportsLog.h"
#include "core/remote/RemoteConfigHelper.h"
#include "core/util/Saturating.h"
#include "menu/rewards/daily/ContinuousRewardHandler.h"
#include "menu/rewards/daily/DailyRewards.h"
#include "player/bootstrap/TavrinOfflinePlugins.h"
#include "player/currency/CurrencyNames.h"
#include "player/rewards/IRewardCollector.h"
#include "ui/dialogue/DialogueBox.h"

namespace {

using AnalyticsData::FROM_DAILY_REWARDS, AnalyticsData::FROM_DAILY_REWARDS_CATCH_UP;

void ClaimFailure(const std::string& reason) { PrintLog::Log("claim failed" + reason); }

int CoinsOf(const DailyRewardsData& day) {
  int coins = 0;
  for (const RewardData& reward : day.rewards) {
    // A currency item is known by its own identifier, everything else by the reward's. A reward
    // without an item therefore still counts when its itemIdentifier is "coin", and a currency
    // other than coins is skipped without a log line.
    const bool isCurrency = reward.item && reward.item->is_currency == 1;
    if ((isCurrency ? reward.item->identifier : reward.itemIdentifier) == "coin") {
      coins = Saturating::Add(coins, reward.amount);
    } else if (!isCurrency) {
      PrintLog::Log("Reward to obtain is not currency so ignoring it for now.");
    }
  }
  return coins;
}

}  // namespace

DailyRewardListViewController::DailyRewardListViewController(View view, Prefab tile)
    : ItemListController(view.days->Content(), std::move(tile)), _view(view) {
  ListenWhileActive(DailyRewards::OnStreakUpdated, &DailyRewardListViewController::StreakUpdated);
  ListenWhileActive(DailyRewards::OnDailyRewardsWithStreakUpdated, &DailyRewardListViewController::Reload);
}

void DailyRewardListViewController::OnEnable() {
  DailyRewards::GetTestDate();  // The first opening stores the date that testing starts from.
  ItemListController::OnEnable();
  // Before StreakUpdated, which needs the bar's length and milestones in place and sets the flag
  // for the next load.
  Reload();
  StreakUpdated(DailyRewards::GetDailyRewardStreak());
  if (auto* ads = AdService::Find()) ads->LoadRewardAdIfNotLoaded();
}

void DailyRewardListViewController::Reload() {
  const auto& set = DailyRewards::GetDailyRewardsWithStreakRewards();
  ManageTheList(set.dailyRewards, [this] { FillTiles(); });
  _view.streakProgressHandler->SetActive(!set.streakRewards.empty());
  // The bar has one point for each day in the set, so a milestone above that number gets no place
  // on it.
  _view.streakProgressHandler->SetData(set.streakRewards, set.dailyRewards.size(),
                                       DailyRewards::GetDailyRewardStreak(), _loadStreakOnDataLoading);
}

void DailyRewardListViewController::FillTiles() {
  const bool showsDates = TavrinOfflinePlugins::GetPluginConfigData().DailyReward.ShowActualDate;
  // kZeroDate makes the tiles show day numbers instead of dates.
  const LocalTime start = showsDates ? DailyRewards::GetDailyRewardStartingDate() : kZeroDate;
  for (std::size_t i = 0; i < ViewItemList.size(); ++i) {
    // The list may hold more tiles than there are days; the rest are hidden, not removed.
    ViewItemList[i]->SetActive(i < DataList.size());
    if (i < DataList.size())
      ViewItemList[i]->SetData(
          DataList[i], [this](DailyRewardsData day) { ItemSelected(std::move(day)); }, start);
  }
  _view.NoResultPanel->SetActive(DataList.empty());

  // Today's reward comes first, and the earliest listed missed day only if there is none. The
  // return leaves a single tile with an indicator.
  for (auto status : {CollectStatus::canCollect, CollectStatus::missedToCollect}) {
    const auto day = std::ranges::find(DataList, status, &DailyRewardsData::collectStatus);
    if (day == DataList.end()) continue;
    const auto index = day - DataList.begin();
    ViewItemList[index]->ShowCollectIndicator(status == CollectStatus::missedToCollect);
    return ScrollTo(ViewItemList[index]->GetNode());
  }
}

// Only a set of more than a week has anywhere to go.
void DailyRewardListViewController::ScrollTo(const Node& tile) {
  Node& row = *ListingContainer;
  // The tile positions read below are valid only once the row is laid out.
  row.Get<Layout>()->Arrange();
  _view.days->ScrollToStart();
  // At the start the row is shifted by the furthest it can go, and the other end mirrors it. With
  // a reach of 300, a tile at 100 puts the row at -100, in the middle of the view, while one at
  // -500 stops at 300.
  const float reach = row.Position().x;
  row.SetPosition({std::clamp(-tile.Position().x, -reach, reach), 0});
}

void DailyRewardListViewController::StreakUpdated(int streakValue) {
  // After a claim the bar is already moving when the reload comes, and a streak above 0 lets that
  // reload leave the animation alone. With a streak of 0 the next load puts the bar straight back
  // to the start.
  _loadStreakOnDataLoading = streakValue <= 0;
  _view.streakProgressHandler->SetTheProgressValue(streakValue);
}

void DailyRewardListViewController::ItemSelected(DailyRewardsData dataClicked) {
  switch (dataClicked.collectStatus) {
    case CollectStatus::cantCollect: return PrintLog::Warning("Item can't be collected today");
    case CollectStatus::collected: return PrintLog::Warning("Item already collected");
    case CollectStatus::missedCantCollect:
      return PrintLog::Warning("Item missed to collect so can't collect it now");
    case CollectStatus::canCollect:
      ReportsLog::AnalyticsLog("daily_reward_collected", "day", dataClicked.day);
      return DailyRewards::ClaimTheDailyReward(
          dataClicked, [this](const DailyRewardsData& day) { ClaimSuccess(day, false); }, ClaimFailure);
    case CollectStatus::missedToCollect:
      ReportsLog::AnalyticsLog("daily_reward_catchup_attempt", "day", dataClicked.day);
      return ClaimAfterRewardAds(dataClicked);
  }
}

void DailyRewardListViewController::ClaimAfterRewardAds(const DailyRewardsData& dataToClaim) {
  const int value = FirstAmount(dataToClaim.rewards);
  // The offer describes the first reward only, and whatever isn't a coin gets the gem picture.
  const bool isCoin = !dataToClaim.rewards.empty() && dataToClaim.rewards[0].itemIdentifier == "coin";

  AdConfirmativePanelMessage offer;
  offer.title = "Collect missed reward ?";
  offer.message = std::to_string(value);
  offer.image = CurrencyNames::PictureOf(value, isCoin ? ECurrency::coin : ECurrency::gem);
  offer.canCloseWithOverlayPanel = true;
  offer.AnalyticsLogMsg = FROM_DAILY_REWARDS_CATCH_UP;
  // Takes its own copy of the day, because the list can be reloaded while the offer is open.
  offer.rewardAdButtonAction = [this, dataToClaim] { ShowRewardAds(dataToClaim); };
  _view.AdWatchConfirmationPanel->Show(offer);
  _view.AdWatchConfirmationPanel->SetMessage(offer.message, 52);

  ReportsLog::AnalyticsLog(
      fmt::format("{}{}", AnalyticsData::REWAARD_AD_ATTEMPT, FROM_DAILY_REWARDS_CATCH_UP));
  AnalyticsData::RewardedAdCalledFrom = FROM_DAILY_REWARDS_CATCH_UP;
}

void DailyRewardListViewController::ShowRewardAds(const DailyRewardsData& dataToClaim) {
  AdService::ShowRewardAds(*this, {.reloadIfNotLoaded = true}, [this, dataToClaim](bool success) {
    // Nothing has been claimed at this point, so the day stays missed and can be tapped again.
    if (!success) return PrintLog::Warning("Reward ad failed to watch. Failed to claim the reward");
    DailyRewards::ClaimMissedReward(
        dataToClaim, [this](const DailyRewardsData& day) { ClaimSuccess(day, true); }, ClaimFailure);
  });
}

void DailyRewardListViewController::ClaimSuccess(const DailyRewardsData& claimed, bool catchUpReward) {
  auto* collector = IRewardCollector::Find();
  // A day without coins, or a scene without a collector, skips the panel but still reloads the
  // list.
  if (const int coins = CoinsOf(claimed); coins > 0 && collector)
    collector->ShowPanelToCollectCurrency(
        {.rewardAmount = coins,
         .image = CurrencyNames::PictureOf(coins, ECurrency::coin),
         .rewardMultiplierWithAd = RemoteConfigHelper::CollectRewardMultiplierDailyReward,
         .analyticsMsg = catchUpReward ? FROM_DAILY_REWARDS_CATCH_UP : FROM_DAILY_REWARDS});
  PrintLog::Log("claim success for " + claimed.detail);
  // Brings the new status into the tiles, and moves the indicator on to the next day that can be
  // claimed.
  Reload();
}
