// Counts the rewarded ads watched to their end: all of them, and those of the local day.
#pragma once

namespace RewardAdCounter {

int ViewedToday();
void IncreaseRewardAdsViewedCount();

}  // namespace RewardAdCounter
