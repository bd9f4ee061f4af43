/*
 * Maps game actions to their interstitial rules and copies fetched remote values over the
 * defaults. Two helpers filter the copying: one skips absent records, the other skips numbers that
 * are zero or negative.
 */
#include "ads/AdRules.h"

#include "core/remote/RemoteConfigHelper.h"

namespace {

template <class Record>
bool Take(Record& field, const std::optional<Record>& remote) {
  if (remote) field = *remote;
  return remote.has_value();
}

void TakePositive(int& field, int remote) {
  if (remote > 0) field = remote;
}

}  // namespace

// AdPacing seeds a time for these same four actions. A new case here needs a seed there too, or
// its time lookup throws.
const AdPlacementRule* AdPlacements::For(GameActionsEnum action) const {
  switch (action) {
    case GameActionsEnum::game_start: return &int_ad_rule_game_start;
    case GameActionsEnum::game_exit: return &int_ad_rule_game_discard;
    case GameActionsEnum::end_game: return &int_ad_rule_game_end;
    case GameActionsEnum::new_game: return &int_ad_rule_new_game;
    default: return nullptr;
  }
}

bool AdRules::TakeOverRemoteValues() {
  using Remote = RemoteConfigHelper;
  if (!Take(adNetworks, Remote::AdNetworksData)) return false;
  rewardAdWaitLoadTimeout = Remote::RewardedAdLoadTimeout;
  TakePositive(rewardAdGivecoins, Remote::RewardedAdCoinValue);
  TakePositive(rewardedAdsLimitPerDay, Remote::RewardedAdsLimitPerDay);

  // The chain stops at the first absent record, but those before it are already taken: without the
  // game end rule, discard is new while start and new game keep their old rules.
  const bool complete = Take(adPlacements.int_ad_rule_game_discard, Remote::IntAdRuleForGameDiscard) &&
                        Take(adPlacements.int_ad_rule_game_end, Remote::IntAdRuleForGameEnd) &&
                        Take(adPlacements.int_ad_rule_game_start, Remote::IntAdRuleForGameStart) &&
                        Take(adPlacements.int_ad_rule_new_game, Remote::IntAdRuleForNewGame);
  if (!complete) return false;

  TakePositive(spinWheelAdsLimit, Remote::SpinWheelWithAdsLimit);
  Take(adPlacements.rec_banner, Remote::RecBannerAdRule);
  return true;
}
