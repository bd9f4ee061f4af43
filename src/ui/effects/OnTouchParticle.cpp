/*
 * A press starts a sequence that builds the effect at the touched point, waits and destroys it, so
 * each touch has a node of its own.
 */
#include "ui/effects/OnTouchParticle.h"

#include "engine/draw/ParticleEmitter.h"
#include "engine/input/Input.h"
#include "ui/theme/Theme.h"

namespace {

constexpr int kOrder = 1000;
// In seconds, and longer than the 0.35 of the sparks, so that they are gone before their node is.
// An effect put in their place is cut off at 2 seconds too.
constexpr float kLifetime = 2;

Node& BuildSparks(Node& parent) {
  Node& node = parent.Add("TouchSparks");
  node.Attach<ParticleEmitter>(ParticleStyle{.sprites = {"effects/spark"},
                                             .colors = {Theme::kAccent, kWhite},
                                             .burst = 7,
                                             .lifetime = 0.35f,
                                             .size = 18,
                                             .speed = 150});
  return node;
}

}  // namespace

onTouchParticle::onTouchParticle() : OnTouchParticleEffect(BuildSparks) { GetNode().SetOrder(kOrder); }

void onTouchParticle::Update() {
  if (Input::WasPressed()) Run(Spawn(Input::Position()));
}

Sequence onTouchParticle::Spawn(Vec2 point) {
  const Ref<Node> effect = OnTouchParticleEffect(GetNode()).SetCanvasPosition(point);
  co_await Seconds(kLifetime);
  // The node may have been destroyed during the wait, so the reference is checked first.
  if (effect) effect->Destroy();
}
