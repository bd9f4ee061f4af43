/*
 * Plays a named clip as a tween of the animator's node and reports its end by name.
 */
#include "engine/time/Animator.h"

#include "platform/Console.h"

Animator& Animator::Define(std::string name, Clip clip) {
  _clips[std::move(name)] = std::move(clip);
  return *this;
}

void Animator::Play(const std::string& name) {
  const auto clip = _clips.find(name);
  if (clip == _clips.end()) return Console::Fault("No animation " + name + " on " + GetNode().Name());
  _current = name;
  Tweener tween = Tween().WhileActive().OnComplete([this, name] { OnEnded.Raise(name); });
  // Stops the previous clip before the new one sets its start values, so the old one cannot
  // overwrite them.
  _playing = tween;
  _playing.SetSpeed(_speed);
  clip->second(tween);
}

void Animator::SetSpeed(float speed) {
  _speed = speed;
  _playing.SetSpeed(speed);
}

void Animator::OnEnable() {
  if (!playOnEnable.empty()) Play(playOnEnable);
}
