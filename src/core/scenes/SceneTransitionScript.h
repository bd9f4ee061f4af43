// Runs the transition scene: shows the interstitial if one was granted, then hands the target scene to the
// SceneChanger.
#pragma once

#include "engine/draw/Label.h"

class SceneTransitionScript : public Component {
 public:
  static constexpr auto Key_wait_ads_close = "key_transition_wait_ads_close";
  static constexpr int TimeOutForAds = 5;

  // The loader, which may be empty, fills once a second.
  SceneTransitionScript(Ref<Graphic> loader, Ref<Label> loadingText, int totalDots = 3)
      : _loader(loader), _loadingText(loadingText), _totalDots(totalDots) {}

  void ProceedToChangeScene();  // Only the first call counts.

 private:
  void Awake() override;
  void Start() override { Run(UpdateLoadingText()); }
  void Update() override;

  bool TryShowInterstitial();
  void InterstitialAdOpened();
  Sequence ChangeScene();
  Sequence UpdateLoadingText();

  Ref<Graphic> _loader;
  Ref<Label> _loadingText;
  int _totalDots;
  bool _handedOver = false;
};
