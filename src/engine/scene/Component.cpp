/*
 * Passes sequences and tweens to the engine's scheduler on the component's behalf, and brings its
 * callbacks in line with the node's activity.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/time/Scheduler.h"

// The node has to be put into this static pointer before a component is constructed; taking it
// also clears it.
Component::Component() : _node(*std::exchange(Node::_attachingTo, nullptr)) {}

Running Component::Run(Sequence sequence) {
  return Engine::Get()._scheduler->Run(*this, std::move(sequence), false);
}

Running Component::RunWhileActive(Sequence sequence) {
  return Engine::Get()._scheduler->Run(*this, std::move(sequence), true);
}

void Component::StopSequences() { Engine::Get()._scheduler->StopSequencesOf(*this); }

Tweener Component::Tween(Ref<Node> target) { return Engine::Get()._scheduler->NewTween(*this, *target); }

// Any of these steps may activate or deactivate the node again, hence the repeated tests.
void Component::SyncEnabled() {
  if (IsActive() && !std::exchange(_awake, true)) Guarded([this] { Awake(); });
  if (IsActive() == _enabled) return;
  // Stored before the callback, so that a nested call compares with the new value.
  _enabled = IsActive();
  if (_enabled && !_started) Engine::Get()._starting.push_back(this);
  Guarded([this] { _enabled ? OnEnable() : OnDisable(); });
}
