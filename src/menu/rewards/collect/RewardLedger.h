// What the player has earned but not yet received, because it waits on the collect panel or is in flight.
// It is stored with the balances, so that a reward survives the app being killed and is paid only once.
#pragma once

enum class RewardKind { coin, gem, xp };

namespace RewardLedger {

void Promise(RewardKind kind, int amount);
void Withdraw(RewardKind kind, int amount);
void Pay(RewardKind kind, int amount);  // Never more than is promised.
void PayAll();

}  // namespace RewardLedger
