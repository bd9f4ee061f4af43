// Scene changes, each through the transition scene with its interstitial if one is due; and the amounts that
// tiles and rewards show.
#pragma once

#include <cstdint>
#include <string>

#include "core/state/TavrinConstants.h"

namespace TavrinUtil {

void LoadMainScene(GameActionsEnum gameAction);
void LoadGameScene(GameActionsEnum gameAction);
void LoadScene(const std::string& sceneName, GameActionsEnum gameAction, bool keepScreenAwake);
bool CanShowInterstitialAds(GameActionsEnum gameAction);  // Also chooses the network.

// The reward times the player's level to the power of the multiplier, brought down to a multiple.
int GetAdjustedReward(int rewardValue, int multipleOf);
int GetCoinPerPoint(int totalPoints);

std::string FormatNumberToMillion(std::int64_t num);  // 9999, 12.35K, 1.23M
std::string FormatNumberHelper(std::string numToString, const std::string& mile, int floatPoints);
std::string AddComma(int number);

}  // namespace TavrinUtil
