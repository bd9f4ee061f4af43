// A general button for a rewarded ad, paid by the ads controller in the currency last offered. It shows
// whether an ad is ready, and waits out a countdown whose end is stored under its id.
#pragma once

#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"

class CountDownTimer;

class RewardedAdButton : public Component {
 public:
  struct View {
    Ref<Button> button;
    Ref<Label> TimerText, LimitText;
    Ref<Node> RewardIcon;
  };

  struct Options {
    std::string UniquieId;
    std::string VideoAvailableShortMessage = "Watch", LoadingText;
    bool UseDefaultMessage = true;  // Otherwise the label names the amount.
    bool DontShowTimer = false;
    bool HideAtFirstIfNoAds = false;
    bool IgnoreButtonShow = false;         // It never activates itself.
    bool ResponseUiOnlyOnClick = false;    // It always looks ready.
    bool ConfirmBeforeShowingAds = false;  // A tap asks for the free rewards instead of an ad.
  };

  RewardedAdButton(View view, Options options);

  void ShowRewardedVideo();
  void ShowAdsAvailability(bool rewardAdsAvailable);
  void SetAdsLimitCount(int remainingRewardAdsLimit);
  CountDownTimer& GetCountDownTimer() const;

  Event<bool> OnAdsAvailable;
  static inline Event<> OnFreeRewardsRequested;  // The main menu opens its panel.

 private:
  void OnEnable() override;
  void Start() override;

  std::string AvailableText() const;
  void SetTimerChange(std::int64_t time);

  View _view;
  Options _options;
  Ref<CountDownTimer> _rewardAdsTimer;
};

RewardedAdButton& BuildRewardedAdButton(Node& parent, Vec2 position, RewardedAdButton::Options options = {});
