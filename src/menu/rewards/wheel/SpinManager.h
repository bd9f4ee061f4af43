// The wheel's panel. A free spin returns after a countdown and with each new day, and taking it refills the
// spins that rewarded ads pay for.
#pragma once

#include "engine/draw/Label.h"
#include "menu/rewards/wheel/WheelPiece.h"

class ButtonCanvas;
class CountDownTimer;
class PanelWithTween;
class PickerWheel;

class SpinManager : public Component {
 public:
  static constexpr auto KEY_LAST_FREE_SPIN_DATE = "spin_wheel_spin_free_date";
  static constexpr auto KEY_ADS_SPIN_LIMIT = "spin_wheel_ad_watch_count";  // Below 0: a full allowance.
  static constexpr auto KeySpinWheelData = "key_spin_wheel_data";
  static constexpr auto KEY_SPIN_WHEEL_FREE_TIMER_ID = "spin_free_timer_id";
  static constexpr auto KEY_SPIN_WITH_ADS_ID = "spin_with_ads_timer_id";

  struct View {
    Ref<PanelWithTween> LuckyWheelPanel;
    Ref<PickerWheel> SpinWheel;
    Ref<Node> CloseLuckyWheelPanelBtn, OverlayToShowWhenSpinning, FreeSpinTimerPanel;
    Ref<ButtonCanvas> FreeSpinButton, SpinWithAdsButton;
    Ref<Label> FreeSpinTimerText, AdCounter, Hint;
  };

  explicit SpinManager(View view);

  bool HasFreeSpin();
  bool IsSpinAvailable();
  void SetSpinWheelData(const std::string& dataString);  // Text without pieces leaves the wheel as it is.
  void RefreshSpinWheelPieceData();                      // An empty wheel gets the last good pieces.
  CountDownTimer& GetSpinWheelerCountDownTimerForFree() const { return *_countDownTimerForFreeSpin; }

  bool NoAdCappingForRewardSpin = true;  // Otherwise a countdown follows each ad spin.
  Event<bool> OnSpinAvailable;

 private:
  void OnEnable() override;
  void LoadData();
  void RefreshUI();
  void RefreshAdButton();
  const char* HintText(bool free, bool withAd) const;
  void BlockClickInteraction(bool block);

  void SpinForFree();
  void SpinWithAd();
  void OnAdResult(bool watched);
  void SpinAndCollect(void (SpinManager::*record)());
  void RecordFreeSpin();
  void RecordAdSpin();

  View _view;
  Ref<CountDownTimer> _countDownTimerForFreeSpin, _countDownTimerForSpinWheelAds;
  int _freeAdLimit = 0;
};

// Hidden at first; activate its node to open it. `parent` must cover the screen.
SpinManager& BuildSpinWheelPanel(Node& parent);
