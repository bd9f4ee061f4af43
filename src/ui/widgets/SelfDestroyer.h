// Once enabled, destroys its node's parent; at the top of the tree, only its own node.
#pragma once

#include "engine/Engine.h"

class SelfDestroyer : public Component {
 private:
  void OnEnable() override {
    Node* parent = GetNode().Parent();
    const bool atTop = parent == &Engine::Get().SceneRoot() || parent == &Engine::Get().Canvas();
    (atTop ? GetNode() : *parent).Destroy();
  }
};
