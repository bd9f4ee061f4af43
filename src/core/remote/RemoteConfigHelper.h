// The game's remote values, typed. They are empty or zero until this component has started; a text that
// does not parse leaves the previous value. A server chooses them, so check ranges before relying on one.
#pragma once

#include "core/remote/AdRecords.h"
#include "core/remote/AppRecords.h"
#include "core/remote/GameLocationsData.h"
#include "core/remote/RemoteConfigController.h"
#include "core/remote/RewardRecords.h"

class RemoteConfigHelper : public RemoteConfigController {
 public:
  using RemoteConfigController::RemoteConfigController;

  void UpdateMyConfigData();

  // Raised at the start with the cached or shipped values, and again after each successful fetch.
  static inline Event<> ActionConfigDataUpdated;

  static inline std::string AchievementsUrl;
  static inline int RedistributeCardsTotalCount = 0;
  static inline int ThrownCardViewTotalCount = 0;
  static inline std::optional<UpdateData> AppUpdate;
  static inline std::optional<DailyRewardsWithStreakRewards> DailyRewardsDataRemote;
  static inline std::optional<FreeRewardsData> FreeRewardsDataRemote;
  static inline std::optional<NotificationData> NotificationDataRemote;
  static inline std::optional<RateFrequency> RateFrequencyData;
  static inline std::optional<RatePanelData> RatePanelDatas;
  static inline std::string SpinWheelDataJson;
  static inline std::optional<GameLocationsData> GameLocationsDataRemote;
  static inline float LevelRewardMultiplier = 0;
  static inline int DefaultRewardCoins = 0;
  static inline std::optional<LevelUpRewardsData> LevelUpRewardsDataRemote;
  static inline std::optional<AdNetworks> AdNetworksData;
  static inline int RewardedAdLoadTimeout = 0;
  static inline int RewardedAdCoinValue = 0;
  static inline int RewardedAdsInterval = 0;
  static inline int RewardedAdsLimitPerDay = 0;
  static inline std::optional<AdPlacementRule> IntAdRuleForGameDiscard;
  static inline std::optional<AdPlacementRule> IntAdRuleForGameEnd;
  static inline std::optional<AdPlacementRule> IntAdRuleForGameStart;
  static inline std::optional<AdPlacementRule> IntAdRuleForNewGame;
  static inline std::optional<RecBannerPlacementRule> RecBannerAdRule;
  static inline int SpinWheelWithAdsLimit = 0;
  static inline float CollectBtnDelay = 0;
  static inline bool CollectBtnInteractableWithVisibility = false;
  static inline float CollectRewardMultiplierDailyReward = 0;
  static inline float CollectMultiplierSpinWheel = 0;
  static inline float CollectMultiplierGameWin = 0;
  static inline float CollectMultiplierFreeRewards = 0;
  static inline std::optional<RewardPopupData> RewardPopUpPriority;
  static inline float XpMultiplier = 0;

 private:
  void Start() override;
  bool Parses(std::string_view key, const std::string& text) const override;
  void ReadProperties() const;
};
