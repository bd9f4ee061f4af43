// A component of which the game scene has exactly one. It can be reached from the moment its builder attaches
// it, active or not.
#pragma once

#include "engine/scene/Component.h"

template <class T>
class TablePart : public Component {
 public:
  static T& GetInstance() { return static_cast<T&>(*_instance); }

 protected:
  TablePart() { _instance = this; }

 private:
  static inline Ref<Component> _instance;
};
