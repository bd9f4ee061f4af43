// Keeps its node across scene changes from the moment it starts.
#pragma once

#include "engine/scene/Component.h"

class DontDestroy : public Component {
 private:
  void Start() override { GetNode().KeepAcrossScenes(); }
};
