// Gives a component its GetInstance(). Mix it in beside the component's base:
//
//   class Wheel : public Component, public Singleton<Wheel> { ... };
#pragma once

#include "engine/Engine.h"

template <class T>
class Singleton {
 public:
  // The kept instance while it lives, else the first active one in the tree, else null.
  static T* GetInstance() {
    if (!_instance || _instance->IsDestroyed()) _instance = Engine::Get().Find<T>();
    return static_cast<T*>(_instance.Get());
  }

 protected:
  // For one that must be found even while its node is hidden. A constructor may call it.
  static void SetInstance(T& instance) { _instance = instance; }

 private:
  static inline Ref<Component> _instance;
};
