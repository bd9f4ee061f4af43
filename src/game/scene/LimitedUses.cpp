/*
 * Keeps the allowance entirely in Prefs, so a count is read afresh at each question and comes from
 * the remote total until one has been stored. Spending lowers the stored count and stops at zero,
 * and a watched ad sets it back to the full total.
 */
#include "game/scene/LimitedUses.h"

#include "core/bridges/AdService.h"
#include "core/log/PrintLog.h"
#include "core/log/ReportsLog.h"
#include "engine/scene/Component.h"
#include "platform/Prefs.h"

int LimitedUses::Remaining() const {
  return std::max(0, Prefs::GetInt(_setup.remainingKey, *_setup.remoteTotal));
}

int LimitedUses::Total() const { return std::max(1, Prefs::GetInt(_setup.totalKey, *_setup.remoteTotal)); }

void LimitedUses::Spend() {
  if (Remaining() > 0) Prefs::SetInt(_setup.remainingKey, Remaining() - 1);
}

void LimitedUses::RefillByAd(Component& asker, std::function<void(bool refilled)> onResult) {
  // Key and total are copied, so the ad's result can arrive later without touching this object.
  const auto finish = [key = _setup.remainingKey, total = Total(),
                       onResult = std::move(onResult)](bool watched) {
    if (watched) {
      Prefs::SetInt(key, total);
    } else {
      PrintLog::Warning("Reward ad failed to watch. Failed to claim the reward");
    }
    onResult(watched);
  };
  if (SkipWatchingAds) {
    asker.Tween().Delay(2).Call([finish, watched = RewardAdWatchSuccessCallback] { finish(watched); });
    return;
  }
  AdService::ShowRewardAds(asker, {.reloadIfNotLoaded = true, .source = _setup.adSource}, finish);
  ReportsLog::AnalyticsLog(std::string("RWD_AD_ATMPT") + _setup.adSource);
}
