// Keeps the level-up rewards in line with the remote values, and passes the daily rewards their table.
// AttachPlayerServices makes the one instance, which lasts for the run.
#pragma once

#include "core/util/Singleton.h"
#include "player/rewards/RewardsData.h"

class RewardsDataHandler : public Component, public Singleton<RewardsDataHandler> {
 public:
  RewardsData& GetRewardsData() { return _rewardsData; }
  void SetRewardsData(RewardsData rewardsData) { _rewardsData = std::move(rewardsData); }
  const FreeRewardsData& GetFreeRewardsData() const { return _rewardsData.FreeRewards; }
  const std::vector<int>& GetLevelUpGemsArray() const { return _rewardsData.LevelUpRewards.LevelUpGems; }

  void RemoteDataFetched();

 private:
  void Start() override;

  RewardsData _rewardsData;
};
