/*
 * Keeps an earliest time for each interstitial action and a separate one for the app-open ad, and
 * compares them with the time passed in. The constructor seeds four actions, and the later calls
 * move all four through Postpone, each by a field of its own rule.
 */
#include "ads/AdPacing.h"

AdPacing::AdPacing(LocalTime now) {
  using enum GameActionsEnum;
  for (const auto action : {game_start, game_exit, end_game, new_game}) _nextIntAdTimes[action] = now;
}

bool AdPacing::AllowsInterstitial(const AdRules& rules, GameActionsEnum action, Progress progress,
                                  LocalTime now) const {
  // The actions that have a rule are the same four the constructor seeded, so the lookup with at
  // below finds its key.
  const auto* rule = rules.adPlacements.For(action);
  return rule && rule->show && progress.sessions >= rule->min_session_count &&
         progress.gamesStarted >= rule->game_played && progress.gamesWon >= rule->game_won &&
         now > _nextIntAdTimes.at(action);
}

void AdPacing::SetInitialNextIntAdsTime(const AdRules& rules, LocalTime now) {
  Postpone(rules, &AdPlacementRule::min_session_duration, now);
}

void AdPacing::UpdateNextIntAdLoadTime(const AdRules& rules, LocalTime now) {
  Postpone(rules, &AdPlacementRule::interval, now);
}

void AdPacing::ResetAdsLoadingTime(const AdRules& rules, LocalTime now) {
  _nextAdsToViewTime = now + std::chrono::seconds(rules.interstitialAdsInterval);
  UpdateNextIntAdLoadTime(rules, now);
}

// Two actions with intervals of 90 and 30 open just after 90 and 30 seconds from now, whatever
// time they held before.
void AdPacing::Postpone(const AdRules& rules, int AdPlacementRule::*seconds, LocalTime now) {
  for (auto& [action, time] : _nextIntAdTimes)
    time = now + std::chrono::seconds(rules.adPlacements.For(action)->*seconds);
}
