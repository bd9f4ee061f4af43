// PNG files, by full path.
#pragma once

#include <functional>
#include <string>

#include "platform/graphics/Bitmap.h"

namespace Png {

// Empty if it cannot be read, or if it is larger than the game draws (PictureLimits). `beforeDecoding` runs
// once the file has passed every check that needs no decoding.
Bitmap Load(const std::string& path, const std::function<void()>& beforeDecoding = {});
bool Save(const Bitmap& bitmap, const std::string& path);  // Without transparency.

}  // namespace Png
