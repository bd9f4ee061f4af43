// How the bootstrap starts the daily rewards, and how they get their remote table. The app attaches a
// component that implements it to a node that survives scenes, before AttachPlayerServices.
#pragma once

#include "engine/Engine.h"

struct DailyRewardsWithStreakRewards;

class IDailyRewards {
 public:
  static IDailyRewards* Find() { return Engine::Get().Find<IDailyRewards>(); }

  virtual void Init(bool triggerActions) = 0;
  virtual void RemoveAllListeners() = 0;
  virtual void SetDailyRewardsWithStreak(const DailyRewardsWithStreakRewards& table) = 0;

 protected:
  ~IDailyRewards() = default;
};
