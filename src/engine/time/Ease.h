#pragma once

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  OutQuart,
  InOutQuart,
  InOutSine,
  InBack,
  OutBack,
  OutElastic,
  OutBounce,
  Default = OutQuad,
};

// Maps progress from 0 to 1 onto the ease's curve, which starts at 0 and ends at 1.
float Eased(Ease ease, float t);
