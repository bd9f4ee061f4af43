// One slot of the chain of free rewards. A tap shows an ad, unless the slot is free, and then the collect
// panel.
#pragma once

#include "core/state/ECurrency.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"

class RewardedVideoAdBtn : public Component {
 public:
  static constexpr Vec2 kSize{150, 232};

  struct View {
    Ref<Button> ClaimButton;
    Ref<Image> CurrencyImage;
    Ref<Label> CurrencyAmountText;
    Ref<Node> LockedMask, UnlockedParticle, AvailableIndicator, CollectedMask, AdImage, ImgFree, CollectText;
  };

  explicit RewardedVideoAdBtn(View view);

  void SetValues(int index, ECurrency currency, int value, bool free);  // The index counts from 1.
  void SetRewardDetails(int amount, const Sprite& currencyImage = {});
  void LockUnlockRewards(bool locked);
  void CollectedReward(bool collected);
  bool IsLocked() const { return _locked; }
  bool IsCollected() const { return _collected; }
  Button& ClaimButton() const { return *_view.ClaimButton; }

  void ShowRewardedAd();

  // For the chain's ClaimCurrentRewardAfterWatchingAd: true when the collect panel opens, and false once the
  // reward has been collected.
  Event<bool> OnClaim;
  Event<bool> OnAdResult;  // Of this slot's own ad, after the slot has acted on it.

 private:
  void ShowClickToCollectPanel();
  void Refresh();

  View _view;
  ECurrency _currencyType = ECurrency::coin;
  int _adBtnIndex = 1, _currencyAmount = 0;
  bool _free = false, _locked = true, _collected = false;
};

// A locked tile of kSize with its "ClaimButton".
RewardedVideoAdBtn& BuildRewardedVideoAdBtn(Node& parent, std::string name, Vec2 position = {});
