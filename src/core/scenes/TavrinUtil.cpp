/*
 * Prepares scene changes and computes displayed amounts. Each loader first decides on an ad, then
 * EnterTransition stores the target and opens the transition scene. That scene reads
 * ShowAdsOnTransition, AdNetworkToShowInTransition and SceneToLoad, so these must be set before
 * the engine loads it. The number functions are independent of this: rewards are scaled and
 * brought to a multiple, and large numbers are shortened for display.
 */
#include "core/scenes/TavrinUtil.h"

#include "core/bridges/AdService.h"
#include "core/bridges/RatePromptRule.h"
#include "core/bridges/RewardScaling.h"
#include "core/format/NumberFormatter.h"
#include "core/log/PrintLog.h"
#include "core/log/ReportsLog.h"
#include "core/util/Saturating.h"
#include "engine/time/Time.h"
#include "platform/Console.h"
#include "platform/Device.h"

namespace TavrinUtil {
namespace {

using namespace TavrinConstants;

void PrepareInterstitial(bool show, const std::string& reportedScene, GameActionsEnum gameAction) {
  // Written even when false, so that a grant from an earlier change does not linger.
  ShowAdsOnTransition = show;
  if (!show) return;
  if (auto* ads = AdService::Find()) ads->LoadInterstitialAdsIfNotLoaded();
  ReportsLog::AnalyticsLog("interstitial_on_scene_load", reportedScene, ToString(gameAction));
}

void EnterTransition(const std::string& target, bool keepScreenAwake) {
  LastScene = CurrentScene;
  SceneNames::SceneToLoad = target;
  Engine::Get().LoadScene(SceneNames::TRANSITION_SCENE);
  Device::SetKeepAwake(keepScreenAwake);
}

// Rounds half up to a multiple of `step` and writes that in thousands.
std::string Thousands(std::int64_t num, int step) {
  // For 12,345 and step 10, (12345 + 5) / 10 * 10 is 12350, written as 12.35K.
  return fmt::format("{}K", static_cast<double>((num + step / 2) / step * step) / 1000);
}

}  // namespace

void LoadMainScene(GameActionsEnum gameAction) {
  Time::SetScale(1);
  IsTutorial = false;
  // If the rate panel is due, the ad rule is not even asked and the network keeps its old name;
  // the false flag prevents its use.
  PrepareInterstitial(!RatePromptRule::CanShowRatePanel() && CanShowInterstitialAds(gameAction), CurrentScene,
                      gameAction);
  EnterTransition(SceneNames::MAIN_SCENE, false);
}

void LoadGameScene(GameActionsEnum gameAction) {
  Time::SetScale(GameSpeed());
  LastGameAction = gameAction;
  PrepareInterstitial(CanShowInterstitialAds(gameAction), CurrentScene, gameAction);
  EnterTransition(SceneNames::GAME_SCENE, true);
}

void LoadScene(const std::string& sceneName, GameActionsEnum gameAction, bool keepScreenAwake) {
  PrepareInterstitial(CanShowInterstitialAds(gameAction), sceneName, gameAction);
  EnterTransition(sceneName, keepScreenAwake);
}

bool CanShowInterstitialAds(GameActionsEnum gameAction) {
  const auto ask = [](std::string AdNetworks::*network, bool (AdService::*rule)()) {
    auto* ads = AdService::Find();
    // Stored whatever the rule answers; without a service it becomes empty, which the transition
    // also takes as no ad.
    AdNetworkToShowInTransition = ads ? ads->GetAdNetworks().*network : "";
    return ads && (ads->*rule)();
  };
  switch (gameAction) {
    case GameActionsEnum::game_exit: return ask(&AdNetworks::exit, &AdService::CanShowAdsAtGameDiscard);
    case GameActionsEnum::new_game: return ask(&AdNetworks::restart, &AdService::CanShowAdsAtNewGame);
    case GameActionsEnum::end_game: return ask(&AdNetworks::end, &AdService::CanShowAdsAtGameEnd);
    default: PrintLog::Log("Don't show ads when transition"); return false;
  }
}

int GetAdjustedReward(int rewardValue, int multipleOf) {
  if (multipleOf <= 0) {
    Console::Error("failed to adjust reward: the multiple is not positive");
    return rewardValue;
  }
  const double exponent = RewardScaling::LevelRewardsMultiplier();
  const auto factor = static_cast<float>(std::pow(RewardScaling::PlayerLevel(), exponent));
  // Reward 130 at level 4 with multiplier 0.5 gives 130 * 2 = 260, and for multiples of 50 the
  // integer division makes it 250. A positive product below the multiple becomes 0.
  return Saturating::Cast(static_cast<float>(rewardValue) * factor) / multipleOf * multipleOf;
}

int GetCoinPerPoint(int totalPoints) { return Saturating::Multiply(totalPoints, CoinsPerPoint); }

std::string FormatNumberToMillion(std::int64_t num) {
  if (num < 10'000) return std::to_string(num);
  if (num < 1'000'000) return Thousands(num, num < 100'000 ? 10 : 100);
  // Cut, not rounded, unlike the thousands: 1,239,999 gives 1.23M, and 123,456,789 gives 123.4M.
  return FormatNumberHelper(fmt::format("{:.7g}", static_cast<float>(num) / 1e6f), "M",
                            num < 100'000'000 ? 2 : 1);
}

std::string FormatNumberHelper(std::string numToString, const std::string& mile, int floatPoints) {
  // substr stops at the end of a shorter text, so 1.5 with two places stays 1.5.
  if (const auto dot = numToString.find('.'); dot != numToString.npos)
    numToString = numToString.substr(0, dot + 1 + floatPoints);
  return numToString + mile;
}

std::string AddComma(int number) { return NumberFormatter::AddComma(number); }

}  // namespace TavrinUtil
