// The one random source. A seed gives the same draws on every machine. It needs no Platform.
#pragma once

#include <cstdint>

namespace Random {

void Seed(std::uint64_t seed);
int Range(int min, int maxExclusive);  // `min` when the range is empty.
float Range(float min, float maxInclusive);

}  // namespace Random
