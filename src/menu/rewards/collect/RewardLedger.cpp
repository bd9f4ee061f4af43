/*
 * Keeps one owed amount for each reward kind in the preferences. A change reads the stored amount,
 * adjusts it and writes it back, so nothing is held in memory between calls.
 */
#include "menu/rewards/collect/RewardLedger.h"

#include <array>

#include "core/util/Saturating.h"
#include "platform/Prefs.h"
#include "player/currency/Currency.h"
#include "player/profile/Profile.h"

namespace {

// In the order of RewardKind, whose value is the index.
constexpr std::array kKeys{"reward_owed_coin", "reward_owed_gem", "reward_owed_xp"};

const char* KeyOf(RewardKind kind) { return kKeys[static_cast<int>(kind)]; }
int Owed(RewardKind kind) { return std::max(0, Prefs::GetInt(KeyOf(kind))); }

void SetOwed(RewardKind kind, int amount) {
  amount > 0 ? Prefs::SetInt(KeyOf(kind), amount) : Prefs::DeleteKey(KeyOf(kind));
}

}  // namespace

void RewardLedger::Promise(RewardKind kind, int amount) {
  SetOwed(kind, Saturating::Add(Owed(kind), amount));
}

void RewardLedger::Withdraw(RewardKind kind, int amount) {
  SetOwed(kind, Saturating::Subtract(Owed(kind), amount));
}

void RewardLedger::Pay(RewardKind kind, int amount) {
  amount = std::min(amount, Owed(kind));
  if (amount <= 0) return;
  // The debt shrinks before the balance grows, so a repeated call finds only the rest: with 50
  // owed, paying 80 gives 50, and paying again gives nothing.
  Withdraw(kind, amount);
  if (kind == RewardKind::xp) return Profile::IncreasePlayerStats(EPlayerStats::xp, amount);
  Currency::IncreaseCurrency(kind == RewardKind::gem ? ECurrency::gem : ECurrency::coin, amount);
}

void RewardLedger::PayAll() {
  for (auto kind : {RewardKind::coin, RewardKind::gem, RewardKind::xp}) Pay(kind, Owed(kind));
}
