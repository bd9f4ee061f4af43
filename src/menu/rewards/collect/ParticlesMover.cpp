/*
 * Readies ten reusable pictures at the start point, lets them burst apart if the style asks for
 * it, and sends them one after another along a bent path to the end point. Each landing but the
 * last reports a share of the amount; the last one reports the remainder and closes the run.
 * Points, scale, amount and callbacks have to be set before Play, and the callbacks and the style
 * are reset when the run closes.
 */
#include "menu/rewards/collect/ParticlesMover.h"

#include "core/util/Saturating.h"
#include "platform/Random.h"

namespace {

// Shares of a run's duration.
constexpr float kSpreadShare = 0.3f, kPauseShare = 0.1f, kFlightShare = 0.4f;

float Sign(float value) { return static_cast<float>((value > 0) - (value < 0)); }

}  // namespace

void ParticlesMover::SetScale(float atStart, float atEnd) {
  _initialParticleScale = std::max(atStart, 0.1f);
  _endParticleScale = std::max(atEnd, 0.1f);
}

// Widened before abs, because the lowest int has no positive counterpart of its own type.
void ParticlesMover::SetValue(int total) { _totalValue = Saturating::Cast(std::abs(std::int64_t{total})); }

void ParticlesMover::Play(float duration, std::function<void(ParticlesMover&)> onComplete) {
  SetActive(true);
  _duration = duration;
  _onMovementCompleted = std::move(onComplete);
  _totalParticlesMoved = _valueUpdated = 0;

  while (_particlesInUse.size() < kParticles)
    _particlesInUse.emplace_back(
        GetNode().Add("Particle", {}, {kParticleSize, kParticleSize}).Attach<CollectableItem>());
  for (auto item : _particlesInUse) {
    item->GetNode().SetScale(_initialParticleScale).SetCanvasPosition(_startingPos).SetActive(true);
    item->SetImage(CollectableSprite);
    // Unseen until Spread or Depart sets the alpha back to 1.
    item->AnimateFade(0, 0);
  }
  Run(Fly());
}

Sequence ParticlesMover::Fly() {
  float pause = kPauseShare * _duration;
  if (_collectAnimation == ParticleCollectAnimation::spreadAndCollect) {
    for (int i = 0; i < kParticles; ++i) {
      if (i > 0 && !SpreadAtOnce) co_await RealSeconds(SpreadInterval);
      Spread(_particlesInUse[i]->GetNode());
    }
    // The spreads run beside this sequence, so it has to wait them out. With a duration of 1 the
    // first departure comes after 0.1 + 0.3 = 0.4 s and the tenth 0.9 s later.
    if (SpreadAtOnce) pause += kSpreadShare * _duration;
  }
  for (int i = 0; i < kParticles; ++i) {
    co_await RealSeconds(i == 0 ? pause : kDepartureInterval);
    Depart(*_particlesInUse[i]);
  }
}

void ParticlesMover::Spread(Node& particle) {
  const float angle = Random::Range(0.f, 360.f), distance = Random::Range(0.f, kSpreadRadius);
  const Vec2 out = Vec2{distance, 0}.Rotated(-angle);
  // The distance is also taken off y: at 100 and angle 0 the particle rests at (100, -100) from
  // the start.
  const Vec2 rest = particle.PositionFor(_startingPos + out - Vec2{0, distance});

  particle.SetAlpha(1);
  if (!InstantiateParticlesFromCenter) particle.SetCanvasPosition(_startingPos + out / 2);
  Tween(particle).MoveTo(rest, kSpreadShare * _duration).OnRealTime().OnComplete([this, &particle, rest] {
    Tween(particle).MoveYTo(rest.y + hoverHeight, hoverDuration).Yoyo().OnRealTime();
  });
}

void ParticlesMover::Depart(CollectableItem& item) {
  Node& particle = item.GetNode();
  const float flight = kFlightShare * _duration;
  const Vec2 middle =
      (_startingPos + _endPos) / static_cast<float>(std::max(1, midPointDivider)) + MidOffset();

  // Ends the hover, which would otherwise go on pulling at y during the flight.
  particle.KillTweens();
  particle.SetAlpha(1);
  Tween(particle)
      .MoveThrough({particle.PositionFor(middle), particle.PositionFor(_endPos)}, flight)
      .With(EndEase)
      .ScaleTo(_endParticleScale, flight)
      .OnRealTime()
      .OnComplete([this, &particle] { Arrived(particle); });
  if (FadeParticleNearTheEnd)
    Tween(particle).Delay(flight / 2).Call([&item, flight] { item.AnimateFade(0, flight / 2); }).OnRealTime();
}

Vec2 ParticlesMover::MidOffset() const {
  const Vec2 reach{std::abs(midOffSetPoint.x), std::abs(midOffSetPoint.y)}, heading = _endPos - _startingPos;
  // The bend follows the heading: with reach (140, 30) and a flight to the upper left it is (-140,
  // 30).
  if (UseSingleMidOffSetPoint) return reach * Vec2{Sign(heading.x), Sign(heading.y)};
  return {Random::Range(-reach.x, reach.x), midOffSetPoint.y};
}

void ParticlesMover::Arrived(Node& particle) {
  particle.SetActive(false);
  if (++_totalParticlesMoved == kParticles) return Finish();
  // A total of 25 gives nine portions of 2 and a last one of 7. A total of 4 gives four of 1, and
  // Report turns the later ones away.
  Report(std::max(1, _totalValue / kParticles));
}

void ParticlesMover::Report(int portion) {
  if (portion < 1 || portion > _totalValue - _valueUpdated) return;
  _valueUpdated += portion;
  if (_onPortionValueUpdated) _onPortionValueUpdated(portion);
}

void ParticlesMover::Finish() {
  Report(_totalValue - _valueUpdated);
  _onPortionValueUpdated = {};
  _collectAnimation = ParticleCollectAnimation::spreadAndCollect;
  SetActive(false);

  // Both handlers are taken out before either is called, so a second Finish from OnDestroy repeats
  // neither.
  const auto completed = std::exchange(_onMovementCompleted, {});
  if (const auto ended = std::exchange(_onAllParticlesMoved, {})) ended();
  if (completed) completed(*this);
}
