// Bursts small pictures around a point and flies them, one by one, to another. Each arrival reports a
// portion of the amount and the last one the rest, so that every unit is reported once, even when the mover
// is destroyed on the way. It runs on real time: a paused table must not hold a reward in the air.
#pragma once

#include "menu/rewards/collect/CollectableItem.h"
#include "player/rewards/IRewardCollector.h"

class ParticlesMover : public Component {
 public:
  // Points are on the canvas.
  void SetOrigin(Vec2 start) { _startingPos = start; }
  void SetDestination(Vec2 end) { _endPos = end; }
  void SetScale(float atStart = 1, float atEnd = 1);
  void SetValue(int total);  // Its sign is dropped.

  // These hold for one run.
  void SetCoinCollectAnimation(ParticleCollectAnimation style) { _collectAnimation = style; }
  void OnValueUpdatedCallback(std::function<void(int)> handler) {
    _onPortionValueUpdated = std::move(handler);
  }
  void OnAllParticlesEnd(std::function<void()> handler) { _onAllParticlesMoved = std::move(handler); }

  void Play(float duration, std::function<void(ParticlesMover&)> onComplete = {});

  Sprite CollectableSprite;
  bool InstantiateParticlesFromCenter = true;
  bool SpreadAtOnce = true;
  float SpreadInterval = 0.1f;
  float hoverHeight = 14, hoverDuration = 1;
  Vec2 midOffSetPoint{140, -30};  // Bends the flights.
  bool UseSingleMidOffSetPoint = false;
  int midPointDivider = 2;
  Ease EndEase = Ease::OutQuad;
  bool FadeParticleNearTheEnd = false;

 private:
  static constexpr int kParticles = 10;
  static constexpr float kParticleSize = 56, kSpreadRadius = 120, kDepartureInterval = 0.1f;

  void OnDestroy() override { Finish(); }

  Sequence Fly();
  void Spread(Node& particle);
  void Depart(CollectableItem& item);
  Vec2 MidOffset() const;
  void Arrived(Node& particle);
  void Report(int portion);
  void Finish();

  std::vector<Ref<CollectableItem>> _particlesInUse;
  Vec2 _startingPos, _endPos;
  float _duration = 1, _initialParticleScale = 1, _endParticleScale = 1;
  ParticleCollectAnimation _collectAnimation = ParticleCollectAnimation::spreadAndCollect;
  int _totalValue = 0, _valueUpdated = 0, _totalParticlesMoved = 0;
  std::function<void(int)> _onPortionValueUpdated;
  std::function<void()> _onAllParticlesMoved;
  std::function<void(ParticlesMover&)> _onMovementCompleted;
};
