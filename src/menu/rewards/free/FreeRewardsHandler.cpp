/*
 * Keeps an own copy of the remote free-rewards record and answers what an entry is worth, either
 * as stored or scaled to the player's level. The copy is taken at construction and again on every
 * config update. The list is built from lookups by index, which in turn hand the entry to the
 * level scaling, so the bounds check sits in one place.
 */
#include "menu/rewards/free/FreeRewardsHandler.h"

#include "core/bridges/RewardScaling.h"
#include "core/remote/RemoteConfigHelper.h"
#include "core/util/Saturating.h"

FreeRewardsHandler::FreeRewardsHandler() {
  SetInstance(*this);
  Listen(RemoteConfigHelper::ActionConfigDataUpdated, &FreeRewardsHandler::FetchRemoteData);
  FetchRemoteData();
}

void FreeRewardsHandler::FetchRemoteData() {
  // Without a remote record the copy already held stays in use, so a failed fetch does not empty
  // the rewards.
  if (!RemoteConfigHelper::FreeRewardsDataRemote) return;
  _freeRewardsData = *RemoteConfigHelper::FreeRewardsDataRemote;
  if (std::ssize(_freeRewardsData.freeRewards) > kMostEntries)
    _freeRewardsData.freeRewards.resize(kMostEntries);
}

// One entry is left out of the count: 3 entries give 2, and the floor of 0 covers the empty list.
int FreeRewardsHandler::ChainLength() const {
  return std::max<int>(std::ssize(_freeRewardsData.freeRewards) - 1, 0);
}

FreeReward FreeRewardsHandler::GetRewardForLevel(FreeReward freeReward, int lvl) const {
  const auto factor = static_cast<float>(std::pow(lvl, RewardScaling::LevelRewardsMultiplier()));
  const int scaled = Saturating::Cast(static_cast<float>(freeReward.reward_value) * factor);
  // Amounts of 10 and more are rounded down to a multiple that grows with the level. At level 12
  // the step is 10, so 137 becomes 130; below level 5 the clamp makes it 5, which also avoids
  // dividing by zero.
  const int step = scaled <= 9 ? 1 : std::clamp(lvl / 5 * 5, 5, 100);
  const int value = scaled / step * step;

  const FreeRewardsData& data = _freeRewardsData;
  const int least = freeReward.is_coin ? data.minCoinReward : data.minGemReward;
  const int most = freeReward.is_coin ? data.maxCoinReward : data.maxGemReward;
  // The minimum is tested first, so it wins even over a smaller maximum, a case std::clamp does
  // not allow.
  freeReward.reward_value = std::max(value < least ? least : std::min(value, most), 0);
  return freeReward;
}

std::optional<FreeReward> FreeRewardsHandler::GetRewardForIndex(int index, bool adjustWithLevel) const {
  if (index < 0 || index >= std::ssize(_freeRewardsData.freeRewards)) return {};
  const FreeReward entry = _freeRewardsData.freeRewards[index];
  return adjustWithLevel ? GetRewardForLevel(entry, RewardScaling::PlayerLevel()) : entry;
}

std::vector<FreeReward> FreeRewardsHandler::GetFreeRewardsList(bool adjustedWithLevel) const {
  std::vector<FreeReward> list;
  while (const auto entry = GetRewardForIndex(list.size(), adjustedWithLevel)) list.push_back(*entry);
  return list;
}
