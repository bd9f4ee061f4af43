#include "game/seats/BotsList.h"

#include <numeric>

#include "platform/Random.h"

std::vector<int> BotsList::GetBotsList(int numberOfBots) {
  const int count = std::ssize(BotProfileList);
  std::vector<int> indexes(count);
  std::iota(indexes.begin(), indexes.end(), 0);
  // Swapping keeps every index exactly once, so no bot repeats. A request for 10 is cut to the 8
  // profiles.
  for (int& index : indexes) std::swap(index, indexes[Random::Range(0, count - 1)]);
  indexes.resize(std::min(numberOfBots, count));
  return indexes;
}
