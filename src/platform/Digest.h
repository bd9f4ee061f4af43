// Checksums of downloaded bytes, from the system's cryptography library. It needs no Platform.
#pragma once

#include <array>
#include <string_view>

namespace Digest {

using Sha256Bytes = std::array<unsigned char, 32>;

Sha256Bytes Sha256(std::string_view data);

}  // namespace Digest
