// Fairground bulbs, one on each of the given spots. They cost a frame only when one of them switches.
#pragma once

#include "engine/draw/Box.h"

class LightChain : public Component {
 public:
  LightChain(const std::vector<Vec2>& spots, float bulbSize);

  void SetFill(float share);  // Lights that share of them, from the first.
  void LightEveryOther(bool odd);

 private:
  void Switch(std::size_t index, bool on);

  std::vector<Ref<Box>> _bulbs;
};
