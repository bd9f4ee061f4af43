// The service that flies a reward to its counter and credits it on the way. The main menu and the table
// have one. What it is given is paid even if the app is killed, so mark a reward as taken in the same frame
// as the call, not when it has landed.
#pragma once

#include <functional>

#include "core/state/ECurrency.h"
#include "engine/Engine.h"
#include "engine/draw/Image.h"

enum class ParticleCollectAnimation { spreadAndCollect, directCollect };

// Fill these by name: CollectCurrency(50, ECurrency::gem, {.startingPoint = button}).
struct CollectOptions {
  Ref<Node> destination;    // Empty: the service's own counter.
  Ref<Node> startingPoint;  // Empty: the service's position.
  bool credit = true;       // Whether the balance or the XP rises.
  std::function<void()> onComplete;
  bool showCounter = true;
  ParticleCollectAnimation animation = ParticleCollectAnimation::spreadAndCollect;  // XP always spreads.
  bool showOverlayPanel = true;
};

struct CollectPanelRequest {
  int rewardAmount = 0;
  Sprite image;  // Empty: the panel's default.
  std::function<void()> onCollected;
  bool updatePlayerCurrency = true;
  bool autoCollect = false;
  ECurrency currency = ECurrency::coin;
  Sprite titleSprite;
  std::string message;
  float rewardMultiplierWithAd = 1;  // 1: no ad is offered.
  std::string analyticsMsg;
  bool offeredAgain = false;  // By the caller, if the app ends before Collect; it is then not paid meanwhile.
};

class IRewardCollector {
 public:
  static IRewardCollector* Find() { return Engine::Get().Find<IRewardCollector>(); }

  virtual void CollectCurrency(int coinsToCollect, ECurrency currency, CollectOptions options = {}) = 0;
  virtual void CollectXp(int xpValue, CollectOptions options = {}) = 0;
  virtual void ShowPanelToCollectCurrency(CollectPanelRequest request) = 0;

 protected:
  ~IRewardCollector() = default;
};
