// The names of analytics events, and the reports that the ad features share.
#pragma once

#include <string>

namespace AnalyticsData {

// A stem that a source is appended to. These texts are part of the event names sent to the
// analytics service, so a changed value counts as a different event there.
inline constexpr auto REWAARD_AD_ATTEMPT = "RWD_AD_ATMPT";
inline constexpr auto REWARD_AD_SUCCESS = "RWD_AD_VIEW";
inline constexpr auto REWARD_AD_FAILED = "RWD_AD_FAIL";
inline constexpr auto FOR_2X = "_FOR_2X";
// The report functions add "_FROM_" and a source themselves, so here the source comes without a
// leading underscore.
inline constexpr auto INTERSTITIAL_AD_ATTEMPT = "INT_AD_ATMPT";
inline constexpr auto INTERSTITIAL_AD_OPENED = "INT_AD_OPEN";
inline constexpr auto INTERSTITIAL_AD_FAILED_TO_LOAD = "INT_AD_FAIL_LOAD";
inline constexpr auto INTERSTITIAL_AD_FAILED_TO_SHOW = "INT_AD_FAIL_SHOW";
inline constexpr auto INTERSTITIAL_AD_CLOSED = "INTERSTITIAL_AD_CLOSED";
// The sources of rewarded ads start with an underscore, because they are joined to a stem with
// nothing in between: RWD_AD_VIEW and _FROM_CITY give RWD_AD_VIEW_FROM_CITY.
inline constexpr auto FROM_CITY = "_FROM_CITY";
inline constexpr auto FROM_GAME_ENTRY_PANEL = "_FROM_GAME_ENTRY";
// Gets an underscore and the button's index appended before use, so it ends without one.
inline constexpr auto FROM_FREE_REWARD = "_FROM_FREE_RWD";
inline constexpr auto FROM_DAILY_REWARDS_CATCH_UP = "_FROM_DLY_RWD_CATCH";
inline constexpr auto FROM_DAILY_REWARDS = "_FROM_DAILY_RWD";
inline constexpr auto FROM_SPIN_WHEEL = "_FROM_SPIN_WHL";
inline constexpr auto FROM_GAME_WIN = "_FROM_GAME_WIN";
inline constexpr auto FROM_CARD_HISTORY = "_FROM_CARD_HISTORY";
inline constexpr auto FROM_REDISTRIBUTE = "_FROM_REDISTRIBUTE";
inline constexpr auto FROM_EMOJI = "_FROM_EMOJI";
inline constexpr auto EMOJI_SEND = "SEND_EMOJI";
inline constexpr auto FREE_REWARD_COLLECTED = "FREE_RWD_COLLECTED";
inline constexpr auto TUTORIAL_STARTED = "TUTORIAL_STARTED";
inline constexpr auto SAVED_GAME_LOADED = "SAVED_GAME_LOADED";
inline constexpr auto LEVEL_UP = "LEVEL_UP";
inline constexpr auto CITY_ENTERED = "CITY_ENTERED";
inline constexpr auto GAME_STARTED = "GAME_STARTED";
inline constexpr auto ROUND_STARTED = "ROUND_STARTED";
inline constexpr auto GAME_COMPLETED = "GAME_COMPLETED";
inline constexpr auto GO_TO_HOME = "GO_TO_HOME";
inline constexpr auto NEW_GAME_STARTED = "NEW_GAME_STARTED";
inline constexpr auto GAME_DISCARDED = "GAME_DISCARDED";
inline constexpr auto RATE_PANEL_SHOWN = "RATE_PANEL_SHOWN";
inline constexpr auto APP_UPDATED = "APP_UPDATED";
inline constexpr auto RATE_LATER_CHOSEN = "RATE_LATER_CHOSEN";
inline constexpr auto RATE_NOW_CHOSEN = "RATE_NOW_CHOSEN";
inline constexpr auto FREE_SPIN_CLICKED = "FREE_SPIN_CLICKED";
inline constexpr auto ACHIEVEMENT_UNLOCKED = "ACH_UNLK";

// The source of the rewarded ad on offer, such as FROM_SPIN_WHEEL; it is appended to the view event.
inline std::string RewardedAdCalledFrom;

// Takes the source from TavrinConstants::LastGameAction, so that must be up to date before the
// call.
void ReportAnalyticsForInterstitialForGameAction();
void ReportAnalyticsFroInterstitialFrom(const std::string& from);
void ReportAnalyticsForFreeRewardsAdBtn(int index);  // Also sets RewardedAdCalledFrom.
// The default is evaluated at each call, so it names the source set last. After FROM_SPIN_WHEEL
// the event is RWD_AD_VIEW_FROM_SPIN_WHL.
void ReportAnalyticsForRewardAdSuccessFrom(const std::string& from = RewardedAdCalledFrom);

}  // namespace AnalyticsData
