// What rewards grow with. The player layer supplies both; until then they are 1.
#pragma once

#include <functional>

namespace RewardScaling {

inline std::function<int()> PlayerLevel = [] { return 1; };
inline std::function<float()> LevelRewardsMultiplier = [] { return 1.f; };  // The level's exponent.

}  // namespace RewardScaling
