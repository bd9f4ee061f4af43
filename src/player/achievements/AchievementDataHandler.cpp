/*
 * Fetches achievement definitions from the address in the remote config and hands the parsed
 * records to Achievements. Two events and Start lead to RemoteConfigFetched, which decides whether
 * a download may begin. In the other direction, a completion announced by Achievements is logged,
 * reported to analytics and raised as a toast event. Rewards are paid through Currency and
 * UserDataManager, which hold the amounts.
 */
#include "player/achievements/AchievementDataHandler.h"

#include "core/analytics/AnalyticsData.h"
#include "core/log/PrintLog.h"
#include "core/log/ReportsLog.h"
#include "core/remote/RemoteConfigHelper.h"
#include "core/state/PrivacyPolicy.h"
#include "core/storage/JsonHelper.h"
#include "engine/time/Fetch.h"
#include "player/achievements/Achievements.h"
#include "player/currency/Currency.h"
#include "player/profile/UserDataManager.h"

namespace {

// 512 << 10 is 524,288 bytes, or 512 KiB.
constexpr std::size_t kMaxDownloadBytes = 512 << 10;

}  // namespace

AchievementDataHandler::AchievementDataHandler() {
  SetInstance(*this);
  Listen(Achievements::OnAchievementCompleted, &AchievementDataHandler::AchievementUnlocked);
  // Consent and the address can arrive in either order, so both events run the same check and the
  // later one starts the download.
  Listen(PrivacyPolicy::OnPrivacyPolicyAccepted, &AchievementDataHandler::RemoteConfigFetched);
  Listen(RemoteConfigHelper::ActionConfigDataUpdated, &AchievementDataHandler::RemoteConfigFetched);
}

// The cached remote values may have been announced earlier in the splash's first frame.
void AchievementDataHandler::Start() {
  if (!RemoteConfigHelper::AchievementsUrl.empty()) RemoteConfigFetched();
}

void AchievementDataHandler::RemoteConfigFetched() {
  const std::string& address = RemoteConfigHelper::AchievementsUrl;
  if (!IsHttpUrl(address)) return PrintLog::Error("Remote config data for achievement is not obtained.");
  // An answer ends the attempts for this run, and a running download is not started over.
  if (_serverAnswered || _download.IsRunning() || !PrivacyPolicy::IsPrivacyPolicyAccepted()) return;
  _download = Run(DownloadTheAchievementData(address));
}

// The address is taken by value, as the coroutine still needs it after the caller's reference to
// the config is gone.
Sequence AchievementDataHandler::DownloadTheAchievementData(std::string address) {
  const HttpRequest request{.url = std::move(address), .maxBytes = kMaxDownloadBytes};
  const HttpResponse response = co_await Fetch(request);
  // Set before the body is looked at: an empty or unreadable list still counts as an answer, while
  // a failed request leaves the next event free to try again.
  _serverAnswered = response.Ok();
  if (!response.Ok() || response.body.empty()) co_return;

  PrintLog::Warning("resultData: achievement : {}", response.body);
  if (auto records = JsonHelper::FromJson<AchievementData>(response.body))
    Achievements::AddNewAchievement(std::move(*records));
  else
    ReportsLog::CrashExceptionLog("Failed to parse the achievement data remote file: not a list of records");
}

void AchievementDataHandler::AchievementUnlocked(const std::string& unlockIdentifier,
                                                 const AchievementRefs& achievementsToClaim) {
  if (achievementsToClaim.empty()) PrintLog::Error("Achievement list is empty so failed to claim it.");
  for (const AchievementRef& record : achievementsToClaim) {
    PrintLog::Log("Achievement: {} is unlocked", record->achievementName);
    // The identifier goes out between underscores, "coin" as "_coin_", with the target rather than
    // the player's count.
    ReportsLog::AnalyticsLog(AnalyticsData::ACHIEVEMENT_UNLOCKED, "_" + unlockIdentifier + "_",
                             record->unlockCondition.valueToUnlock);
    EnqueueAchievementNotification(record->item.detail, true, 0, 0);
    _listAchievementString.push_back(record->item.detail);
  }
}

void AchievementDataHandler::EnqueueAchievementNotification(const std::string& notificationMsg,
                                                            bool achievement, int coinValue, int xpValue) {
  OnAchievementEnqueued.Raise(notificationMsg, achievement, coinValue, xpValue);
}

void AchievementDataHandler::IncreaseStatsValue(EPlayerStats stats, int value) {
  UserDataManager::Increment(stats, value);
}

void AchievementDataHandler::IncrementCurrencyValue(ECurrency currency, int value) {
  Currency::IncreaseCurrency(currency, value);
  // Read after the increase, so the check gets the new value and not the amount added.
  Achievements::CheckIfAchievementMet(ToString(currency), Currency::GetCurrencyValue(currency, true));
}

void AchievementDataHandler::IncrementCoinValue(int value) {
  Currency::IncreaseCurrency(ECurrency::coin, value);
}

// Only pays: it marks no record as claimed and raises no event, so a second call pays again.
void AchievementDataHandler::ClaimReward(const AchievementItem& item) {
  IncrementCurrencyValue(ECurrency::coin, item.Coins);
  IncreaseStatsValue(EPlayerStats::xp, item.Xp);
  IncrementCurrencyValue(ECurrency::gem, item.Gems);
}
