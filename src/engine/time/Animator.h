// The named animations of a node, one at a time. A builder defines them, so that behaviour only names them.
#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

class Animator : public Component {
 public:
  // A clip sets its start values and adds its steps to a tween of the animator's node.
  using Clip = std::function<void(Tweener&)>;

  Animator& Define(std::string name, Clip clip);
  void Play(const std::string& name);  // An unknown name is a fault.
  void SetSpeed(float speed);          // Also of the clip that is playing.
  const std::string& Current() const { return _current; }

  std::string playOnEnable;
  Event<const std::string&> OnEnded;  // Not for a clip that was cut short.

 private:
  void OnEnable() override;

  std::map<std::string, Clip> _clips;
  std::string _current;
  Running _playing;
  float _speed = 1;
};
