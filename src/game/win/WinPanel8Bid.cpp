/*
 * Turns the stake per point into a coin change for each seat and shows the panel at normal time
 * speed; without a stake the coin panel stays hidden.
 */
#include "game/win/WinPanel8Bid.h"

#include "core/state/TavrinConstants.h"
#include "engine/time/Time.h"
#include "game/rules/Payout.h"

void WinPanel8Bid::SetPlayerCoins() {
  const int stake = TavrinConstants::CoinsPerPoint;
  const PerSeat<int> changes = EightBidCoinChanges(stake);
  for (int seat = 0; seat < kSeatCount; ++seat) {
    _view.headings[seat].Show(seat);
    ShowCoinChange(*_view.coins[seat], changes[seat], true);
  }
  _view.coinsPanel->SetActive(stake > 0);
  Time::SetScale(1);
  SetActive(true);
}
