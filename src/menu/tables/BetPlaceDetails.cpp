/*
 * Shows the terms of one table and hands them back on a tap. SetData stores the terms, works out
 * the fee and fills the labels, then leaves what depends on the lock to UpdateLockState. A tap is
 * reported from a locked tile too, so the receiver has to check the level and the coins. The
 * unlocking animation also ends in UpdateLockState, which switches the lock's parts off.
 */
#include "menu/tables/BetPlaceDetails.h"

#include "core/log/PrintLog.h"
#include "core/scenes/TavrinUtil.h"
#include "core/util/Saturating.h"
#include "player/profile/UserDataManager.h"

namespace {

constexpr int kPointsToCover = 80;

}  // namespace

BetPlaceDetails::BetPlaceDetails(const View& view) : _view(view) {
  Listen(view.button->OnClick, &BetPlaceDetails::Clicked);
}

// Per point, the player must be able to cover 80 points: a stake of 50 asks for 4000 coins. The
// product saturates, so a huge stake does not wrap round into a negative fee.
int BetPlaceDetails::GetMinCoins(int entryFeeUnity, bool calculatePerPoint) {
  return calculatePerPoint ? Saturating::Multiply(entryFeeUnity, kPointsToCover) : entryFeeUnity;
}

void BetPlaceDetails::SetData(int entryUnitFee, int lvl, int gemsPerGame, bool feeIsCalculatedPerPoint,
                              OnClicked onClicked, bool cityIsUnlocked) {
  _onClickedAction = std::move(onClicked);
  _level = lvl;
  _gemsPerGame = gemsPerGame;
  // 0 stands for a table with a fixed fee, and keeps the per-point section hidden.
  _coinPerPoint = feeIsCalculatedPerPoint ? entryUnitFee : 0;
  _totalEntryFee = GetMinCoins(entryUnitFee, feeIsCalculatedPerPoint);

  _view.EntryFeePanel->SetActive(_totalEntryFee > 0);
  // A table without a fee that has gems per game gets no badge.
  _view.FreeBadge->SetActive(_totalEntryFee <= 0 && gemsPerGame <= 0);
  _view.TxtCoinsPerPoint->SetText(TavrinUtil::FormatNumberToMillion(entryUnitFee));
  _view.TxtEntryCoins->SetText(TavrinUtil::FormatNumberToMillion(_totalEntryFee));
  _view.TxtGemsPerGame->SetText(std::to_string(gemsPerGame));
  _view.TxtLevel->SetText(std::to_string(lvl));
  UpdateLockState(cityIsUnlocked);
}

void BetPlaceDetails::UpdateLockState(bool cityIsUnlocked) {
  _view.PanelLocked->SetActive(!cityIsUnlocked);
  _view.LockedLabelBackImg->SetActive(!cityIsUnlocked);
  _view.GemsTextSection->SetActive(cityIsUnlocked && _gemsPerGame > 0);
  _view.CoinTextSection->SetActive(cityIsUnlocked && _totalEntryFee > 0);
  _view.CoinPerPointSection->SetActive(_coinPerPoint > 0);
}

void BetPlaceDetails::Clicked() {
  PrintLog::Log("Clicked: ");
  if (_onClickedAction) _onClickedAction(_coinPerPoint, _totalEntryFee, _gemsPerGame, _level);
}

void BetPlaceDetails::UnlockWithAnimation() {
  PrintLog::Log("### Unlocking {} with animation", GetNode().Name());
  Run(PlayUnlocked());
  UserDataManager::IncrementNewLocation();
  // The gems appear at once, while the coin section waits for the end of the animation.
  _view.GemsTextSection->SetActive(_gemsPerGame > 0);
}

// The padlock shakes first, for 0.4 seconds. Its growth and the label's fading then run beside the
// awaited fading of the panel, all for 0.35 seconds, so nothing is switched off before it has
// faded.
Sequence BetPlaceDetails::PlayUnlocked() {
  co_await Tween(_view.Padlock).PunchRotation(18, 0.4f, 4);
  _view.Sparks->Play();
  Tween(_view.Padlock).ScaleTo(1.8f, 0.35f);
  Tween(_view.LockedLabelBackImg).FadeTo(0, 0.35f);
  co_await Tween(_view.PanelLocked).FadeTo(0, 0.35f);
  UpdateLockState(true);
}
