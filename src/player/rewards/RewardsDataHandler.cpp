/*
 * Copies usable remote values over the level-up rewards, at the start and after each config
 * update, and hands a filled daily table to the daily rewards if they exist.
 */
#include "player/rewards/RewardsDataHandler.h"

#include "core/remote/RemoteConfigHelper.h"
#include "player/rewards/IDailyRewards.h"

void RewardsDataHandler::Start() {
  Listen(RemoteConfigHelper::ActionConfigDataUpdated, &RewardsDataHandler::RemoteDataFetched);
  // An update sent before this began to listen would be missed otherwise.
  RemoteDataFetched();
}

void RewardsDataHandler::RemoteDataFetched() {
  using Remote = RemoteConfigHelper;
  if (Remote::LevelUpRewardsDataRemote) _rewardsData.LevelUpRewards = *Remote::LevelUpRewardsDataRemote;
  // 0 or less keeps the present value.
  if (Remote::DefaultRewardCoins > 0) _rewardsData.DefaultCoinReward = Remote::DefaultRewardCoins;
  if (Remote::LevelRewardMultiplier > 0) _rewardsData.LevelRewardsMultiplier = Remote::LevelRewardMultiplier;

  const auto& table = Remote::DailyRewardsDataRemote;
  if (!table || table->dailyRewards.empty()) return;
  if (auto* dailyRewards = IDailyRewards::Find()) dailyRewards->SetDailyRewardsWithStreak(*table);
}
