/*
 * Turns linear progress into eased progress with one formula per curve, after limiting it to the
 * range from 0 to 1.
 */
#include "engine/time/Ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Each half is a power curve of half height, the second mirrored: with power 2, .25 gives .125 and
// .75 gives .875.
float InOut(float t, int power) {
  return t < .5f ? std::pow(2 * t, power) / 2 : 1 - std::pow(2 - 2 * t, power) / 2;
}

float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three ever lower hops.
float OutBounce(float t) {
  const float x = t * 2.75f;
  // A parabola that reaches 1 at radius on either side of middle: the first hop spans x from 1 to
  // 2 and dips to .75.
  const auto hop = [x](float middle, float radius) {
    return 1 + (x - middle) * (x - middle) - radius * radius;
  };
  return x < 1 ? x * x : x < 2 ? hop(1.5f, .5f) : x < 2.5f ? hop(2.25f, .25f) : hop(2.625f, .125f);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  // Returned outright because OutElastic's formula would end near 1.0005.
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return InOut(t, 2);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3);
    case Ease::InOutCubic: return InOut(t, 3);
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4);
    case Ease::InOutQuart: return InOut(t, 4);
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return 1 - InBack(1 - t);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * kPi * 20 / 3);
    case Ease::OutBounce: return OutBounce(t);
  }
  return t;
}
