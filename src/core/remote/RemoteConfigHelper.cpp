/*
 * Turns the texts held by the base class into typed static properties. ForEachProperty is the one
 * table of keys: ReadProperties walks it to fill each property through Assign, and Parses walks it
 * to test a fetched text through Reads, the overload being chosen by the property's type. The base
 * class calls Parses before it uses or caches a text, then raises OnRemoteConfigUpdated, which
 * leads to UpdateMyConfigData and on to the game's listeners.
 */
#include "core/remote/RemoteConfigHelper.h"

#include "core/format/Text.h"
#include "core/storage/Json.h"

namespace {

using RemoteText = std::optional<std::string>;

// A missing key keeps the old text, but an empty text is a value and replaces it.
void Assign(std::string& property, const RemoteText& text) { property = text.value_or(property); }

// Also serves bool. A missing key is parsed as an empty text; whatever fails to parse leaves the
// property alone, so a count of 5 stays 5 when the text is "abc".
template <class Number>
void Assign(Number& property, const RemoteText& text) {
  property = Text::Parse<Number>(text.value_or("")).value_or(property);
}

// More specialised than the template for numbers, so optional records land here. A parsed record
// replaces the old one whole; fields are not merged.
template <class Record>
void Assign(std::optional<Record>& property, const RemoteText& text) {
  if (auto record = Json::Parse<Record>(text.value_or(""))) property = std::move(record);
}

// The Reads overloads must accept the same texts as Assign: one passed here but refused there
// would be cached and then have no effect.
bool Reads(const std::string&, const std::string&) { return true; }

template <class Number>
bool Reads(const Number&, const std::string& text) {
  return Text::Parse<Number>(text).has_value();
}

template <class Record>
bool Reads(const std::optional<Record>&, const std::string& text) {
  return Json::Parse<Record>(text).has_value();
}

// Each key with its property, in the order in which they are read.
template <class Visit>
void ForEachProperty(Visit visit) {
  // A new property needs its line here, or it is neither filled nor checked.
  visit("achievements_v1", RemoteConfigHelper::AchievementsUrl);
  visit("redistribute_card_total_count", RemoteConfigHelper::RedistributeCardsTotalCount);
  visit("thrown_card_view_total_count", RemoteConfigHelper::ThrownCardViewTotalCount);
  visit("app_update", RemoteConfigHelper::AppUpdate);
  visit("daily_rewards", RemoteConfigHelper::DailyRewardsDataRemote);
  visit("free_rewards_v2", RemoteConfigHelper::FreeRewardsDataRemote);
  visit("notification_data", RemoteConfigHelper::NotificationDataRemote);
  visit("rate_frequency", RemoteConfigHelper::RateFrequencyData);
  visit("rate_panel_data", RemoteConfigHelper::RatePanelDatas);
  visit("spin_wheel_data", RemoteConfigHelper::SpinWheelDataJson);
  visit("game_location", RemoteConfigHelper::GameLocationsDataRemote);
  visit("level_reward_multiplier", RemoteConfigHelper::LevelRewardMultiplier);
  visit("default_reward_coins", RemoteConfigHelper::DefaultRewardCoins);
  visit("level_up_rewards", RemoteConfigHelper::LevelUpRewardsDataRemote);
  visit("ad_networks", RemoteConfigHelper::AdNetworksData);
  visit("reward_ad_load_timeout", RemoteConfigHelper::RewardedAdLoadTimeout);
  visit("rewarded_ad_coin_value", RemoteConfigHelper::RewardedAdCoinValue);
  visit("rewarded_ads_interval", RemoteConfigHelper::RewardedAdsInterval);
  visit("rewarded_ads_limit_per_day", RemoteConfigHelper::RewardedAdsLimitPerDay);
  visit("int_ad_rule_for_game_discard_v1", RemoteConfigHelper::IntAdRuleForGameDiscard);
  visit("int_ad_rule_for_game_end_v1", RemoteConfigHelper::IntAdRuleForGameEnd);
  visit("int_ad_rule_for_game_start_v1", RemoteConfigHelper::IntAdRuleForGameStart);
  visit("int_ad_rule_for_new_game_v1", RemoteConfigHelper::IntAdRuleForNewGame);
  visit("rec_banner_ad_rule", RemoteConfigHelper::RecBannerAdRule);
  visit("spin_wheel_with_ads_limit", RemoteConfigHelper::SpinWheelWithAdsLimit);
  visit("collect_button_delay", RemoteConfigHelper::CollectBtnDelay);
  visit("collect_btn_interactable_with_visibility", RemoteConfigHelper::CollectBtnInteractableWithVisibility);
  visit("collect_multiplier_daily_reward", RemoteConfigHelper::CollectRewardMultiplierDailyReward);
  visit("collect_multiplier_spin_wheel", RemoteConfigHelper::CollectMultiplierSpinWheel);
  visit("collect_multiplier_game_win", RemoteConfigHelper::CollectMultiplierGameWin);
  visit("collect_multiplier_free_reward", RemoteConfigHelper::CollectMultiplierFreeRewards);
  visit("reward_popup_priority", RemoteConfigHelper::RewardPopUpPriority);
  visit("xp_multiplier", RemoteConfigHelper::XpMultiplier);
}

}  // namespace

void RemoteConfigHelper::Start() {
  Console::Info("RemoteConfigHelper.Start");
  Listen(OnRemoteConfigUpdated, &RemoteConfigHelper::UpdateMyConfigData);
  ReadProperties();  // The shipped values first: they stand in for cached ones that do not parse.
  // Called here because this Start replaces the base class's, which would otherwise do it.
  CheckAndAssignRemoteData();
  UpdateMyConfigData();
}

void RemoteConfigHelper::UpdateMyConfigData() {
  ReadProperties();
  // After all properties are read, so that listeners see one complete set.
  ActionConfigDataUpdated.Raise();
}

bool RemoteConfigHelper::Parses(std::string_view key, const std::string& text) const {
  // A key without a property passes, so the base class may still store its text.
  bool parses = true;
  ForEachProperty([&](std::string_view name, const auto& property) {
    if (name == key) parses = Reads(property, text);
  });
  return parses;
}

void RemoteConfigHelper::ReadProperties() const {
  ForEachProperty([this](std::string_view key, auto& property) { Assign(property, FetchValue(key)); });
}
