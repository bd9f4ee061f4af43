/*
 * Draws whole and fractional numbers from one shared state that each draw advances, so the order
 * of calls decides which caller gets which number.
 */
#include "platform/Random.h"

namespace {

std::uint64_t state = 0;

// SplitMix64: the standard distributions differ between libraries, and a seed must replay anywhere.
std::uint64_t Next() {
  std::uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

}  // namespace

void Random::Seed(std::uint64_t seed) { state = seed; }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened first, since the distance between two ints can overflow an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Range(float min, float maxInclusive) {
  constexpr double kSteps = (1 << 24) - 1;
  // The top 24 bits over their largest value, so both ends can come up.
  const double fraction = static_cast<double>(Next() >> 40) / kSteps;
  return static_cast<float>(min + (double{maxInclusive} - min) * fraction);
}
