// What ads pay, and where and how often they may appear. Remote values replace these defaults.
#pragma once

#include "core/remote/AdRecords.h"
#include "core/state/ECurrency.h"
#include "core/state/TavrinConstants.h"

struct AdPlacements {
  // The rule of the interstitial that goes with the action, or null if none does.
  const AdPlacementRule* For(GameActionsEnum action) const;

  AdPlacementRule int_ad_rule_game_start, int_ad_rule_game_end, int_ad_rule_game_discard,
      int_ad_rule_new_game;
  AdPlacementRule int_ad_rule_next_round, banner;
  RecBannerPlacementRule rec_banner;
};

struct AdRules {
  int RewardFor(ECurrency currency) const {
    return currency == ECurrency::gem ? rewardAdGiveGems : rewardAdGivecoins;
  }

  // Stops at the first record that is missing. True when it got all four interstitial rules.
  bool TakeOverRemoteValues();

  int rewardAdGivecoins = 200, rewardAdGiveGems = 10;
  int rewardedAdsLimitPerDay = 50;
  int rewardAdWaitLoadTimeout = 7;
  int interstitialAdsInterval = 60;  // The gap that an app-open ad keeps after any full-screen ad.
  int bannerRefresh = 120;
  int spinWheelAdsLimit = 5, freeSpinWheelTimer = 7200;
  AdPlacements adPlacements;
  AdNetworks adNetworks;
};
