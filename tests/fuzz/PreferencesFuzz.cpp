// The preferences that a start reads once, before the player does anything: the privacy acceptance, the
// balances, the chosen avatar, the remote values that the last run cached and what takes them over (the
// update prompt and the daily set), and the moment of leaving that a return of focus reads. Each line of the
// input is KEY=VALUE as for the menu's target. The game's own readers run afresh for every input, as at a
// start; what they took must save and read back the same, within the game's rules.
#include <cstdio>
#include <cstdlib>
#include <tuple>

#include "ads/AppFocusInformer.h"
#include "app/update/GameUpdateHelper.h"
#include "core/remote/RemoteConfigHelper.h"
#include "core/state/PrivacyPolicy.h"
#include "core/state/TavrinConstants.h"
#include "core/storage/Json.h"
#include "core/util/Saturating.h"
#include "fuzz/FuzzHost.h"
#include "fuzz/PreferenceLines.h"
#include "menu/rewards/daily/DailyRewardsManager.h"
#include "platform/Platform.h"
#include "player/avatars/AvatarManager.h"
#include "player/bootstrap/TavrinOfflinePlugins.h"
#include "player/bootstrap/TavrinOfflinePluginsHelper.h"
#include "player/currency/CurrencyManager.h"
#include "support/Gestures.h"
#include "support/Screen.h"

namespace {

constexpr auto kLeftAt = "Key_last_disconnect_time";  // AppFocusInformer's own.

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// What the splash starts: the remote values from the cache, the player services that take them over, and the
// menu's update check.
EUpdateType StartServices() {
  TavrinConstants::UpdateAsked = false;
  Node& start = Engine::Get().SceneRoot().Add("Start");
  // The shipped values are an asset: read once, they are the same for every input.
  static const auto shipped = RemoteConfigController::ShippedDefaults();
  start.Attach<RemoteConfigHelper>(std::string(), shipped);
  auto& helper = start.Attach<TavrinOfflinePluginsHelper>();
  start.Add("Update").Attach<GameUpdateHelper>();
  Fuzz::Frames(1);
  const EUpdateType update = helper.GetUpdateRequirement();
  Require(TavrinConstants::UpdateAsked, "the update check never ran");
  const bool prompted = !Screen::ActiveNamed("UpdatePrompt").empty();
  Require(prompted == (update != EUpdateType::noUpgrade), "the update prompt does not match the update");
  // Before the empty address's fetch would replace the cached values.
  start.Destroy();
  return update;
}

void CheckBalances() {
  CurrencyManager wallet;
  const int coins = wallet.GetCurrencyValue("coin"), gems = wallet.GetCurrencyValue("gem");
  Require(coins >= 0 && gems >= 0 && wallet.GetCurrencyValue("coin", true) >= 0, "a negative balance");
  const auto before = Prefs::All();
  wallet.IncreaseCurrency("coin", 1);
  const CurrencyManager again;
  Require(again.GetCurrencyValue("coin") == Saturating::Add(coins, 1), "the coins did not read back");
  Require(again.GetCurrencyValue("gem") == gems, "the gems changed");
  // A balance is a whole number: saving the balances may replace a damaged one of the game's own, and change
  // no other kind of preference.
  for (const auto& [key, value] : Prefs::All()) {
    const auto old = before.find(key);
    if (key == CurrencyManager::KEY_CURRENCY_DATA || old == before.end() || old->second == value) continue;
    const bool own = key == "coin" || key == "gem" || key == "none";
    Require(own || std::holds_alternative<int>(old->second),
            "saving the balances overwrote another preference");
  }
}

void CheckAvatar() {
  static const auto shipped = Json::LoadAsset<AvatarDataListObj>("data/avatars.json");
  AvatarManager avatars(shipped);
  int selected = 0;
  for (const auto& avatar : avatars.GetAvatarDataList()) selected += static_cast<bool>(avatar->IsSelected);
  Require(selected <= 1, "more than one avatar is in use");
  const auto chosen = avatars.GetSelectedAvatar();
  const auto id = chosen ? chosen->id : avatars.GetAvatarDataList().front()->id;
  Require(avatars.SetAvatarSelection(id) != nullptr, "a shipped avatar cannot be chosen");
  const auto again = AvatarManager(shipped).GetSelectedAvatar();
  Require(again && again->id == id, "the chosen avatar did not read back");
}

void CheckDailySet() {
  const auto& set = RemoteConfigHelper::DailyRewardsDataRemote;
  const DailyRewardConfig& config = TavrinOfflinePlugins::GetPluginConfigData().DailyReward;
  const auto started = [&] {
    DailyRewardsManager daily(false, config.ResetOnStreakBreak, config.CanClaimMissedRewards);
    if (set) daily.SetDailyRewardsWithStreak(*set);
    const DailyCalendar& days = daily.Calendar();
    // Dates as they are stored.
    return std::tuple(Json::Write(days.set), days.set.dailyRewards.size(), days.statuses, days.streak,
                      DateAndTimeHelper::ToText(days.startingDate), DateAndTimeHelper::ToText(days.claimDate),
                      days.dayToCollect);
  };
  const auto calendar = started();
  const auto& [saved, days, statuses, streak, from, claimed, today] = calendar;
  Require(streak >= 0 && today >= 1, "a negative streak or day");
  Require(!set || statuses.size() == days, "a status for no day, or a day without one");
  Require(started() == calendar, "the daily calendar changed over a start");
}

// The game writes the moment while it is away; the input stands in for what it wrote.
void ReturnFocus(const std::string& leftAt) {
  Node& node = Engine::Get().SceneRoot().Add("Focus");
  node.Attach<AppFocusInformer>();
  Fuzz::Frames(1);
  Require(!Prefs::HasKey(kLeftAt), "a moment of leaving outlived the start");
  Gestures::SetFocus(false);
  Require(Prefs::HasKey(kLeftAt), "leaving was not noted");
  if (!leftAt.empty()) Prefs::SetString(kLeftAt, leftAt);
  Gestures::SetFocus(true);
  Require(!Prefs::HasKey(kLeftAt), "the moment of leaving outlived the return");
  node.Destroy();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::FreshStart();
  Fuzz::StorePreferenceLines(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string leftAt = Prefs::GetString(kLeftAt);

  PrivacyPolicy::IsPrivacyPolicyAccepted();
  StartServices();
  CheckBalances();
  CheckAvatar();
  CheckDailySet();
  ReturnFocus(leftAt);
  PrivacyPolicy::AcceptPrivacyPolicy(true);
  Require(PrivacyPolicy::IsPrivacyPolicyAccepted(), "the acceptance did not read back");
  Platform::Commit();
  Fuzz::EndInput();
  return 0;
}
