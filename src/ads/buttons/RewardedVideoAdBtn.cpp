/*
 * Shows a reward slot from three flags: free, locked and collected. The setters change a flag and
 * call Refresh, which works out the whole look again, so no setter has to know what another has
 * shown. Claiming opens the collect panel, locks the slot and then raises OnClaim for the chain.
 */
#include "ads/buttons/RewardedVideoAdBtn.h"

#include "ads/AdsController.h"
#include "core/format/NumberFormatter.h"
#include "core/log/PrintLog.h"
#include "core/remote/RemoteConfigHelper.h"
#include "player/currency/CurrencyNames.h"
#include "player/rewards/IRewardCollector.h"

RewardedVideoAdBtn::RewardedVideoAdBtn(View view) : _view(view) {
  Listen(view.ClaimButton->OnClick, &RewardedVideoAdBtn::ShowRewardedAd);
  // Applies the default flags, so a new tile looks locked before it has been given values.
  Refresh();
}

// The locked and collected flags are left as they were, so reusing a slot means setting them
// separately.
void RewardedVideoAdBtn::SetValues(int index, ECurrency currency, int value, bool free) {
  _adBtnIndex = index;
  _currencyType = currency;
  _currencyAmount = value;
  _free = free;
  _view.CurrencyImage->SetSprite(CurrencyNames::PictureOf(value, currency));
  _view.CurrencyAmountText->SetText(NumberFormatter::FormatNumberTo3Char(value));
  Refresh();
}

// Changes the look alone. The claim still pays _currencyAmount, as given to SetValues.
void RewardedVideoAdBtn::SetRewardDetails(int amount, const Sprite& currencyImage) {
  _view.CurrencyImage->SetSprite(
      currencyImage.empty() ? CurrencyNames::PictureOf(_currencyAmount, _currencyType) : currencyImage);
  _view.CurrencyAmountText->SetText(std::to_string(amount > 0 ? _currencyAmount : amount));
}

void RewardedVideoAdBtn::LockUnlockRewards(bool locked) {
  _locked = locked;
  Refresh();
}

void RewardedVideoAdBtn::CollectedReward(bool collected) {
  _collected = collected;
  Refresh();
}

// Collected wins over locked. A slot with both flags shows the collected mask without the locked
// one, and its button, text and icons are gone.
void RewardedVideoAdBtn::Refresh() {
  const bool available = !_locked && !_collected;
  _view.LockedMask->SetActive(_locked && !_collected);
  _view.UnlockedParticle->SetActive(available);
  _view.AvailableIndicator->SetActive(available);
  _view.CollectedMask->SetActive(_collected);
  _view.AdImage->SetActive(!_free && !_collected);
  _view.ImgFree->SetActive(_free && !_collected);
  _view.CollectText->SetActive(!_collected);
  _view.ClaimButton->SetActive(!_collected);
  _view.ClaimButton->SetInteractable(available);
}

void RewardedVideoAdBtn::ShowRewardedAd() {
  // A free slot skips the ad, so it raises no OnAdResult.
  if (_free) return ShowClickToCollectPanel();
  AdsController::ShowRewardAds(*this, {}, [this](bool success) {
    if (success) {
      ShowClickToCollectPanel();
    } else {
      PrintLog::Warning("Reward ad failed to watch. Failed to claim the reward");
    }
    OnAdResult.Raise(success);
  });
  // Reports the request and not its success, so a failed ad is reported too.
  AnalyticsData::ReportAnalyticsForFreeRewardsAdBtn(_adBtnIndex);
}

// A free slot passes on the configured multiplier for the collect panel, while a slot already paid
// for with an ad passes 1.
void RewardedVideoAdBtn::ShowClickToCollectPanel() {
  if (auto* collector = IRewardCollector::Find())
    collector->ShowPanelToCollectCurrency(
        {.rewardAmount = _currencyAmount,
         .image = CurrencyNames::PictureOf(_currencyAmount, _currencyType),
         .onCollected = WhileAlive([this] { OnClaim.Raise(false); }),
         .currency = _currencyType,
         .rewardMultiplierWithAd = _free ? RemoteConfigHelper::CollectMultiplierFreeRewards : 1});
  // Locked before the event, so listeners already find IsLocked true and a second tap cannot claim
  // again while the panel is open.
  LockUnlockRewards(true);
  OnClaim.Raise(true);
}
