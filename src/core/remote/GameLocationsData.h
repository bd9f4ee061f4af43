// The stakes and unlock levels of the tables after the free one. One position of every list is one table,
// and the lists may differ in length.
#pragma once

#include <vector>

#include "core/storage/Record.h"

struct GameLocationsData {
  std::vector<int> entryFeeList{150, 300, 450, 750, 1500, 3000, 7500, 15000, 18000, 30000, 75000};
  std::vector<int> coinsPerPoint{10,   25,    50,    100,   250,   500,   1000,   2000,  4000,
                                 8000, 12000, 18000, 25000, 50000, 90000, 150000, 250000};
  bool scrollAsPerLevelOnFirstLoad = false, scrollAsPerLevelOnReturnToMain = false;
  std::vector<int> minLevelForCity{1, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45, 48};
  std::vector<int> gemsPerGame{0, 0, 0, 1, 1, 1, 2, 2, 3, 5, 5, 7, 10, 12, 15, 20, 20};
  RECORD_FIELDS(entryFeeList, coinsPerPoint, scrollAsPerLevelOnFirstLoad, scrollAsPerLevelOnReturnToMain,
                minLevelForCity, gemsPerGame)
};
