/*
 * Links the offline services at run time: remote settings go to the update and rate rules, the
 * selected avatar goes to the profile, and a new player's starting coins are offered as a welcome
 * reward. Start subscribes to the events and refreshes once after a delay. GiveFirstTimeLogin is
 * separate from that; its pending amount in the preferences lets an unfinished welcome be offered
 * again.
 */
#include "player/bootstrap/TavrinOfflinePluginsHelper.h"

#include "core/bridges/RatePromptRule.h"
#include "core/log/ReportsLog.h"
#include "core/remote/RemoteConfigHelper.h"
#include "core/state/Config.h"
#include "core/state/TavrinConstants.h"
#include "platform/Prefs.h"
#include "player/avatars/Avatars.h"
#include "player/currency/Currency.h"
#include "player/currency/CurrencyManager.h"
#include "player/currency/CurrencyNames.h"
#include "player/profile/Profile.h"
#include "player/rewards/IRewardCollector.h"
#include "ui/images/Images.h"

namespace {

constexpr auto kFirstLogin = CurrencyManager::Key_firstTime_login;
constexpr auto kPending = TavrinOfflinePluginsHelper::Key_firstTime_login_to_collect;

// A fresh install's balance becomes the pending welcome. Any other balance is the player's own and stays.
int ReserveWelcomeCoins() {
  const int balance = Currency::GetCurrencyValue(ECurrency::coin);
  if (Currency::IsCurrentCurrencySameAsDefault()) {
    Prefs::SetInt(kPending, balance);
    return balance;
  }
  if (balance > 0) Currency::IncreaseCurrency(ECurrency::coin, 0);  // Lets the counters show it.
  Prefs::DeleteKey(kPending);
  return 0;
}

}  // namespace

void TavrinOfflinePluginsHelper::Start() {
  Listen(RemoteConfigHelper::ActionConfigDataUpdated, &TavrinOfflinePluginsHelper::OnRemoteDataObtained);
  // Handles settings that arrived before the subscription above.
  OnRemoteDataObtained();
  Listen(Profile::OnPlayerInfoUpdated, &TavrinOfflinePluginsHelper::RefreshPlayerData);
  // Needed before the first refresh, since a default avatar chosen there reaches the profile only
  // through this event.
  Listen(Avatars::OnAvatarSelected, &TavrinOfflinePluginsHelper::AvatarSelectionChanged);
  Run(DelayCheckPlayerInfo());
}

void TavrinOfflinePluginsHelper::OnRemoteDataObtained() {
  SetUpdateData(RemoteConfigHelper::AppUpdate);
  SetRateFrequency(RemoteConfigHelper::RateFrequencyData);
}

void TavrinOfflinePluginsHelper::SetUpdateData(std::optional<UpdateData> data) {
  _updateData = std::move(data);
  // Without data the previous update type stays.
  if (!_updateData) return;
  // The hard limit is tested first and equality asks for nothing: at version 10, a hardUpdateAt of
  // 11 gives hardUpgrade, while 10 with a currentVersion of 12 gives lightUpgrade.
  _updateTypeRequired = _updateData->hardUpdateAt > Config::currentversion     ? EUpdateType::hardUpgrade
                        : _updateData->currentVersion > Config::currentversion ? EUpdateType::lightUpgrade
                                                                               : EUpdateType::noUpgrade;
}

void TavrinOfflinePluginsHelper::SetRateFrequency(const std::optional<RateFrequency>& rateFrequency) {
  if (!rateFrequency) return ReportsLog::CrashExceptionLog("Failed to parse update data: no rate frequency");
  RatePromptRule::RateFrequencyList = rateFrequency->ratePanelFrequency;
  RatePromptRule::DaysBeforeDisplayingRatePanel = rateFrequency->rateGapDays;
}

Sequence TavrinOfflinePluginsHelper::DelayCheckPlayerInfo() {
  co_await Seconds(2);
  RefreshPlayerData(Profile::GetProfileData());
}

void TavrinOfflinePluginsHelper::RefreshPlayerData(const ProfileFullData& playerData) {
  const auto selected = Avatars::GetSelectedAvatar();
  if (selected && selected->id == playerData.avatar && !Profile::MySprite().empty()) return;
  if (!selected) Avatars::SetDefaultAvatarInUse();
  // The flag is cleared before the call, so a refresh caused by it does not push the avatar again.
  // After a default was chosen above, selected is still null and no second push follows.
  if (std::exchange(_firstTimeCalled, false) && selected) AvatarSelectionChanged(*selected);
}

void TavrinOfflinePluginsHelper::AvatarSelectionChanged(const AvatarData& selectedAvatar) {
  Profile::SetAvatar(selectedAvatar.id, selectedAvatar.avatarSprite);
}

void TavrinOfflinePluginsHelper::GiveFirstTimeLogin() {
  // An amount still pending means the welcome has not been collected, so it is checked before the
  // first-login flag.
  int amount = Prefs::GetInt(kPending);
  if (amount <= 0) {
    if (Prefs::GetInt(kFirstLogin, 1) != 1) return;
    amount = ReserveWelcomeCoins();
  }
  // Cleared after the pending amount is stored: a stop in between leads to the offer again, not to
  // lost coins.
  Prefs::SetInt(kFirstLogin, 0);
  if (amount == 0) return;

  // This also takes back the portions of a collection that was cut short, so that none is paid twice.
  Currency::SetCurrencyValue(ECurrency::coin, _reImburstCoinToNewSystem);
  if (auto* collector = IRewardCollector::Find())
    collector->ShowPanelToCollectCurrency(
        {.rewardAmount = amount,
         .image = CurrencyNames::PictureOf(amount, ECurrency::coin),
         .onCollected = WhileAlive([this] { SuccessFirstReward(); }),
         .titleSprite = Images::GetImage(TavrinConstants::Names::WelcomeSprite),
         .offeredAgain = true});
}

void TavrinOfflinePluginsHelper::SuccessFirstReward() {
  // The amount is read before the key is deleted; the deletion ends the repeated offers.
  if (const int amount = Prefs::GetInt(kPending); amount > 0) OnFirstCoinCollected.Raise(amount);
  Prefs::DeleteKey(kPending);
}
