// The looks of the house network: its ads for the game's own features, its consent form and its debugger.
// `parent` must cover the screen.
#pragma once

#include "engine/draw/Box.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"
#include "platform/ads/AdMediation.h"

struct HouseAdView {
  Ref<Node> root;
  Ref<Touchable> picture;
  Ref<Button> close;  // Of a full-screen ad only.
};
HouseAdView BuildHouseAd(Node& parent, AdFormat format, int campaign, AdPosition position);

struct RewardedAdView {
  Ref<Box> bar;
  Ref<Label> status;
  Ref<Button> skip, close;
};
RewardedAdView BuildRewardProgress(const HouseAdView& ad);

struct ConsentFormView {
  Ref<Node> root;
  Ref<Button> allow, decline, close;
};
ConsentFormView BuildConsentForm(Node& parent, bool consented);

void BuildMediationDebugger(Node& parent, const AdMediation& network);
