#include "game/rules/Payout.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

int ToCoins(std::int64_t amount) {
  constexpr std::int64_t kLimit = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(amount, -kLimit, kLimit));
}

std::int64_t DoubledIf(bool condition) { return condition ? 2 : 1; }

}  // namespace

// Each rank below the first costs a third of the stake. A loser's third is rounded down before it is doubled,
// a winner's only after summing, so the changes need not add up to zero.
PerSeat<int> CoinChanges(const PerSeat<Score>& totals, int stake) {
  const PerSeat<int> ranks = Ranks(totals);
  const std::int64_t fee = stake;
  const std::int64_t doubleWin = DoubledIf(std::any_of(totals.begin(), totals.end(), IsDoubleWin));

  std::int64_t thirdsWon = 0;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    thirdsWon += (ranks[seat] - 1) * DoubledIf(totals[seat].IsNegative());
  }

  PerSeat<int> changes;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const std::int64_t loss = (ranks[seat] - 1) * fee / 3 * doubleWin * DoubledIf(totals[seat].IsNegative());
    changes[seat] = ToCoins(ranks[seat] == 1 ? fee * thirdsWon * doubleWin / 3 : -loss);
  }
  return changes;
}

PerSeat<int> EightBidCoinChanges(int stake) {
  PerSeat<int> changes;
  changes.fill(ToCoins(std::int64_t{stake} * -2));
  changes[kHumanSeat] = ToCoins(std::int64_t{stake} * 6);
  return changes;
}
