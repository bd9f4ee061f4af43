// Shows the house network's ads and its consent form over the game. A real network would draw its own.
#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "platform/ads/AdMediation.h"

class Button;
struct RewardedAdView;

class HouseAdPresenter : public Component, public AdPresenter {
 public:
  explicit HouseAdPresenter(AdMediation& network);  // The network must live at least as long.

  void Present(AdFormat format, int campaign, AdPosition position) override;
  void Remove(AdFormat format) override;
  void PresentConsentForm() override;
  void PresentDebugger() override;

 private:
  void Update() override;
  void OnDestroy() override { _network.SetPresenter(nullptr); }

  Sequence CountDownToReward(RewardedAdView view);
  void AnswerConsent(bool given);

  AdMediation& _network;
  std::map<AdFormat, Ref<Node>> _ads;
  std::map<AdFormat, Ref<Button>> _closeButtons;
  Ref<Node> _consentForm;
  Running _countDown;
};
