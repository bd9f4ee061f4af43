// PNG files, by full path.
#pragma once

#include <string>

#include "platform/graphics/Bitmap.h"

namespace Png {

Bitmap Load(const std::string& path);                      // Empty if it cannot be read.
bool Save(const Bitmap& bitmap, const std::string& path);  // Without transparency.

}  // namespace Png
