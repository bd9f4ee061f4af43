// The panel of the free reward and its chain. The offer returns after a countdown or at midnight, as the
// record says, or at once for an ad. Its stored state changes only while the panel is open.
#pragma once

#include "core/remote/RewardRecords.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"

class CountDownTimer;
class FreeRewardsHandler;
class LightChain;
class RewardChain;

class FreeRewardUIManager : public Component {
 public:
  static constexpr auto KeyAdBtnsUsed = "key_ad_btns_used",
                        KeyFreeRewardUnlocked = "key_free_reward_unlocked";
  static constexpr auto KeyDateOnDestroy = "key_date_on_destroy";
  static constexpr auto KEY_FREE_REWARD_TIMER = "free_rewards_reset_timer";

  struct View {
    Ref<Button> BtnFreeReward, BtnResetWithAd;
    Ref<Label> TxtCollectFreeReward, TxtFreeRewardValue, TxtTimerLong;
    Ref<Image> ImgFreeRewardCurrency;
    Ref<Node> FreeRewardTile, FreeRewardBtnLockMask, BtnFreeRewardParticle, TimerPanel, Hint;
    Ref<LightChain> LightsOnImage;
    Ref<RewardChain> Chain;
  };

  FreeRewardUIManager(View view, FreeRewardsHandler& rewardsHandler);

  // True while a slot's reward is being handed over, and false once it has been collected.
  void ClaimCurrentRewardAfterWatchingAd(bool updateDataOnly);
  void ResetFreeRewardAllowClaim();
  void ClosePanel() { SetActive(false); }

  static inline Event<> ActionFreeRewardChanged;

 private:
  void OnEnable() override;
  void Fill();
  void ShowState(bool animated = false);
  void ShowTimeLeft(std::int64_t seconds);
  int AdToWatchIndex() const;

  void CollectFreeReward();
  void ResetWithAd();
  void RestartCountDown();
  Sequence WatchForMidnight();

  View _view;
  Ref<FreeRewardsHandler> _rewardsHandler;
  Ref<CountDownTimer> _countDownTimerForFreeRewards;
  std::optional<FreeReward> _freeReward;
  bool _resetFreeRewardsAtMidnight = false;
};

// Hidden at first; activate its node to open it. `parent` must cover the screen.
FreeRewardUIManager& BuildFreeRewardsPanel(Node& parent, FreeRewardsHandler& rewardsHandler);
