// The free rewards on offer, and what they are worth at the player's level.
#pragma once

#include "core/remote/RewardRecords.h"
#include "core/util/Singleton.h"

class FreeRewardsHandler : public Component, public Singleton<FreeRewardsHandler> {
 public:
  static constexpr int kMostEntries = 50;  // A longer record is cut.

  FreeRewardsHandler();

  void FetchRemoteData();
  const FreeRewardsData& Data() const { return _freeRewardsData; }
  int ChainLength() const;

  FreeReward GetRewardForLevel(FreeReward freeReward, int lvl) const;
  std::optional<FreeReward> GetRewardForIndex(int index, bool adjustWithLevel) const;
  std::vector<FreeReward> GetFreeRewardsList(bool adjustedWithLevel) const;

 private:
  FreeRewardsData _freeRewardsData;
};
