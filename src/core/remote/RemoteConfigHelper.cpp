#include "core/remote/RemoteConfigHelper.h"

#include "core/format/Text.h"
#include "core/storage/Json.h"

namespace {

using RemoteText = std::optional<std::string>;

void Assign(std::string& property, const RemoteText& text) { property = text.value_or(property); }

template <class Number>
void Assign(Number& property, const RemoteText& text) {
  property = Text::Parse<Number>(text.value_or("")).value_or(property);
}

template <class Record>
void Assign(std::optional<Record>& property, const RemoteText& text) {
  if (auto record = Json::Parse<Record>(text.value_or(""))) property = std::move(record);
}

}  // namespace

void RemoteConfigHelper::Start() {
  Console::Info("RemoteConfigHelper.Start");
  Listen(OnRemoteConfigUpdated, &RemoteConfigHelper::UpdateMyConfigData);
  ReadProperties();  // The shipped values first: they stand in for cached ones that do not parse.
  CheckAndAssignRemoteData();
  UpdateMyConfigData();
}

void RemoteConfigHelper::UpdateMyConfigData() {
  ReadProperties();
  ActionConfigDataUpdated.Raise();
}

void RemoteConfigHelper::ReadProperties() const {
  Assign(AchievementsUrl, FetchValue("achievements_v1"));
  Assign(RedistributeCardsTotalCount, FetchValue("redistribute_card_total_count"));
  Assign(ThrownCardViewTotalCount, FetchValue("thrown_card_view_total_count"));
  Assign(AppUpdate, FetchValue("app_update"));
  Assign(DailyRewardsDataRemote, FetchValue("daily_rewards"));
  Assign(FreeRewardsDataRemote, FetchValue("free_rewards_v2"));
  Assign(NotificationDataRemote, FetchValue("notification_data"));
  Assign(RateFrequencyData, FetchValue("rate_frequency"));
  Assign(RatePanelDatas, FetchValue("rate_panel_data"));
  Assign(SpinWheelDataJson, FetchValue("spin_wheel_data"));
  Assign(GameLocationsDataRemote, FetchValue("game_location"));
  Assign(LevelRewardMultiplier, FetchValue("level_reward_multiplier"));
  Assign(DefaultRewardCoins, FetchValue("default_reward_coins"));
  Assign(LevelUpRewardsDataRemote, FetchValue("level_up_rewards"));
  Assign(AdNetworksData, FetchValue("ad_networks"));
  Assign(RewardedAdLoadTimeout, FetchValue("reward_ad_load_timeout"));
  Assign(RewardedAdCoinValue, FetchValue("rewarded_ad_coin_value"));
  Assign(RewardedAdsInterval, FetchValue("rewarded_ads_interval"));
  Assign(RewardedAdsLimitPerDay, FetchValue("rewarded_ads_limit_per_day"));
  Assign(IntAdRuleForGameDiscard, FetchValue("int_ad_rule_for_game_discard_v1"));
  Assign(IntAdRuleForGameEnd, FetchValue("int_ad_rule_for_game_end_v1"));
  Assign(IntAdRuleForGameStart, FetchValue("int_ad_rule_for_game_start_v1"));
  Assign(IntAdRuleForNewGame, FetchValue("int_ad_rule_for_new_game_v1"));
  Assign(RecBannerAdRule, FetchValue("rec_banner_ad_rule"));
  Assign(SpinWheelWithAdsLimit, FetchValue("spin_wheel_with_ads_limit"));
  Assign(CollectBtnDelay, FetchValue("collect_button_delay"));
  Assign(CollectBtnInteractableWithVisibility, FetchValue("collect_btn_interactable_with_visibility"));
  Assign(CollectRewardMultiplierDailyReward, FetchValue("collect_multiplier_daily_reward"));
  Assign(CollectMultiplierSpinWheel, FetchValue("collect_multiplier_spin_wheel"));
  Assign(CollectMultiplierGameWin, FetchValue("collect_multiplier_game_win"));
  Assign(CollectMultiplierFreeRewards, FetchValue("collect_multiplier_free_reward"));
  Assign(RewardPopUpPriority, FetchValue("reward_popup_priority"));
  Assign(XpMultiplier, FetchValue("xp_multiplier"));
}
