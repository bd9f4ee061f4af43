/*
 * Counts watched rewarded ads in the preferences, in total and for the local day.
 */
#include "ads/RewardAdCounter.h"

#include "core/format/DateAndTimeHelper.h"
#include "core/state/TavrinConstants.h"
#include "core/util/Saturating.h"
#include "platform/Prefs.h"

namespace RewardAdCounter {
namespace {

constexpr auto kDayKey = "key_reward_ad_view_day", kDayCountKey = "key_reward_ad_view_day_count";

std::string Today() { return DateAndTimeHelper::ToFormat(Clock::LocalNow(), "yyyy-MM-dd"); }

}  // namespace

// A stored day other than today makes the count zero, so nothing needs resetting at midnight.
int ViewedToday() { return Prefs::GetString(kDayKey) == Today() ? Prefs::GetInt(kDayCountKey) : 0; }

void IncreaseRewardAdsViewedCount() {
  constexpr auto totalKey = TavrinConstants::Key::KEY_REWARD_AD_VIEW_COUNT;
  Prefs::SetInt(totalKey, Saturating::Add(Prefs::GetInt(totalKey), 1));
  // Must come before the day is stored: after 12 ads yesterday, this writes 1, but with the day
  // already changed it would write 13.
  Prefs::SetInt(kDayCountKey, Saturating::Add(ViewedToday(), 1));
  Prefs::SetString(kDayKey, Today());
}

}  // namespace RewardAdCounter
