// The remote values for daily, free and level-up rewards, and for the pop-up that offers them.
#pragma once

#include <vector>

#include "core/remote/RewardData.h"

enum class CollectStatus { cantCollect, collected, canCollect, missedToCollect, missedCantCollect };

struct DailyRewardsData {
  int day = 0;  // From 1.
  std::string detail;
  ImageData image;
  std::vector<RewardData> rewards;
  CollectStatus collectStatus = CollectStatus::cantCollect;  // Kept in the preferences, not in this record.
  RECORD_FIELDS(day, detail, image, rewards)
};

// A milestone of the streak.
struct ValueRewardData {
  int value = 0;
  CollectStatus collectStatus = CollectStatus::cantCollect;
  std::vector<RewardData> rewards;
  RECORD_FIELDS(value, collectStatus, rewards)
};

struct DailyRewardsWithStreakRewards {
  std::string id;  // A new one restarts the cycle.
  std::vector<DailyRewardsData> dailyRewards;
  std::vector<ValueRewardData> streakRewards;
  RECORD_FIELDS(id, dailyRewards, streakRewards)
};

struct FreeReward {
  bool is_coin = false;
  int reward_value = 0;  // At level 1.
  bool ad_free = false;
  RECORD_FIELDS(is_coin, reward_value, ad_free)
};

struct FreeRewardsData {
  int maxGemReward = 100, maxCoinReward = 1'000'000'000, minCoinReward = 250, minGemReward = 5;
  bool resetRewardsOnMidnight = false;
  int freeRewardsResetInterval = 7200;
  std::vector<FreeReward> freeRewards = std::vector<FreeReward>(3);  // The free one, then the ad chain.
  RECORD_FIELDS(maxGemReward, maxCoinReward, minCoinReward, minGemReward, resetRewardsOnMidnight,
                freeRewardsResetInterval, freeRewards)
};

struct LevelUpRewardsData {
  // For reaching level 1, 2, 3 and so on.
  std::vector<int> LevelUpGems{0,  0,  1,  2,  2,  3,  5,  5,  5,  5,  6,  6,  6,  6,  8,  8,
                               10, 10, 10, 10, 12, 12, 15, 15, 20, 20, 20, 20, 20, 25, 25, 25,
                               30, 30, 35, 35, 40, 40, 40, 45, 50, 50, 60, 70, 70, 70, 70, 75};
  RECORD_FIELDS(LevelUpGems)
};

struct RewardPopupData {
  std::vector<int> priority_array;  // 1 daily rewards, 2 wheel, 3 achievements, 4 free rewards.
  bool cycle_priority = false, per_session = false;
  RECORD_FIELDS(priority_array, cycle_priority, per_session)
};
