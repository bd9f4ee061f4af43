// The name, picture and colours of a table. Its stake and level come from GameLocationsData.
#pragma once

#include <string>
#include <vector>

#include "core/storage/Record.h"

struct TableLook {
  std::string name, picture;
  std::string top, bottom;  // As #rrggbb.
  RECORD_FIELDS(name, picture, top, bottom)
};

// The tables after the free one, in the order in which they are shown.
struct CitiesListScriptableObject {
  std::vector<TableLook> CitList;
  RECORD_FIELDS(CitList)
};
