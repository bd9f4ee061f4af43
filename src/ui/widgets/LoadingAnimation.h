// Turns or fills the icon on its node, on scaled time, and cycles a row of dots, on real time.
#pragma once

#include "engine/draw/Label.h"

class LoadingAnimation : public Component {
 public:
  explicit LoadingAnimation(Ref<Label> dotText = {}) : _loadingDotText(dotText) {}

  void ShowDotText(bool showDots);

  bool isClockwiseRotation = true;
  bool fillOnly = false;
  float fullCircleTime = 2;
  int TotalDots = 3;
  float delayBetweenDots = 0.2f;

 private:
  void OnEnable() override;
  void AnimateIcon(Graphic& icon);
  Sequence CycleDots();

  Ref<Label> _loadingDotText;
};
