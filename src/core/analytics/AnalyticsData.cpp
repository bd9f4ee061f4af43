/*
 * Composes event names from a stem and a source and sends them through ReportsLog.
 */
#include "core/analytics/AnalyticsData.h"

#include "core/log/ReportsLog.h"
#include "core/state/TavrinConstants.h"

namespace AnalyticsData {

void ReportAnalyticsForInterstitialForGameAction() {
  ReportAnalyticsFroInterstitialFrom(ToString(TavrinConstants::LastGameAction));
}

void ReportAnalyticsFroInterstitialFrom(const std::string& from) {
  // The parentheses matter: two character pointers cannot be added, so the string must join first.
  ReportsLog::AnalyticsLog(INTERSTITIAL_AD_ATTEMPT + ("_FROM_" + from));
}

// Index 2 sends RWD_AD_ATMPT_FROM_FREE_RWD_2 and keeps _FROM_FREE_RWD_2 for the view event.
void ReportAnalyticsForFreeRewardsAdBtn(int index) {
  const auto source = std::string(FROM_FREE_REWARD) + "_" + std::to_string(index);
  ReportsLog::AnalyticsLog(REWAARD_AD_ATTEMPT + source);
  RewardedAdCalledFrom = source;
}

void ReportAnalyticsForRewardAdSuccessFrom(const std::string& from) {
  ReportsLog::AnalyticsLog(REWARD_AD_SUCCESS + from);
}

}  // namespace AnalyticsData
