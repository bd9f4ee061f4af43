// The remote values that steer advertising.
#pragma once

#include <string>

#include "core/storage/Record.h"

// The network that serves each placement.
struct AdNetworks {
  static constexpr auto kDefault = "applovin";

  std::string bannerAd = kDefault, rewardAd = kDefault, start = kDefault, end = kDefault, exit = kDefault,
              restart = kDefault, continueNew = kDefault, nextRound = kDefault, rec_banner = kDefault;
  RECORD_FIELDS(bannerAd, rewardAd, start, end, exit, restart, continueNew, nextRound, rec_banner)
};

struct AdPlacementRule {
  int interval = 60;              // Seconds since the last full-screen ad.
  int min_session_duration = 60;  // Seconds before the first one.
  bool show = true;
  int min_session_count = 0, game_played = 0, game_won = 0;
  RECORD_FIELDS(interval, min_session_duration, show, min_session_count, game_played, game_won)
};

struct RecBannerPlacementRule : AdPlacementRule {
  float delay_close_btn = 0;
  RECORD_FIELDS_AFTER(AdPlacementRule, delay_close_btn)
};
