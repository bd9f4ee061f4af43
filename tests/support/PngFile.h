// Valid PNG files of any size, every pixel zero: right checksums and a right zlib stream, so that they reach
// whatever a decoder does with their header.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct PngShape {
  std::uint32_t width, height;
  int bitDepth = 8, colourType = 6;  // 0 grey, 2 colour, 3 palette, 4 grey and alpha, 6 colour and alpha.
  bool interlaced = false;
};

namespace PngFile {

inline constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";

std::string Of(const PngShape& shape);

std::string Chunk(std::string_view type, std::string_view data);
std::string Header(const PngShape& shape);      // IHDR's data.
std::uint64_t RawBytes(const PngShape& shape);  // Filter bytes included.
std::string Deflated(std::string_view bytes, int windowBits = 15, int flush = 4 /* Z_FINISH */);
std::string DeflatedZeros(std::uint64_t count);  // A zlib stream.

}  // namespace PngFile
