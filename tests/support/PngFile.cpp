/*
 * Builds PNG files of zero pixels from their header alone. The shape gives the number of raw
 * bytes, that many zeros are deflated into a zlib stream, and each part is wrapped in a chunk with
 * its length and checksum. The cost stays small for huge images because one compressed block is
 * repeated instead of compressing all the zeros.
 */
#include "support/PngFile.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

std::string BigEndian(std::uint32_t value) {
  return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

int Channels(int colourType) {
  switch (colourType) {
    case 2: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return 1;
  }
}

std::uint64_t PassBytes(std::uint64_t width, std::uint64_t height, const PngShape& shape) {
  // An empty pass has no rows and so no filter bytes, which an interlaced image narrower than 5
  // pixels relies on.
  if (width == 0 || height == 0) return 0;
  const std::uint64_t bits = width * Channels(shape.colourType) * shape.bitDepth;
  // Each row is one filter byte and its pixels, rounded up to whole bytes: 10 grey pixels of 1 bit
  // take 1 + 17 / 8 = 3 bytes.
  return height * (1 + (bits + 7) / 8);
}

}  // namespace

std::string PngFile::Chunk(std::string_view type, std::string_view data) {
  const std::string typed = std::string(type).append(data);
  // The checksum covers the type and the data, but not the length.
  const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size());
  return BigEndian(data.size()) + typed + BigEndian(crc);
}

std::string PngFile::Header(const PngShape& shape) {
  return BigEndian(shape.width) + BigEndian(shape.height) + char(shape.bitDepth) + char(shape.colourType) +
         std::string(2, '\0') + char(shape.interlaced);
}

std::uint64_t PngFile::RawBytes(const PngShape& shape) {
  if (!shape.interlaced) return PassBytes(shape.width, shape.height, shape);
  // Adam7: each pass's first column and row, and its steps.
  constexpr std::array<std::array<int, 4>, 7> kPasses{
      {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
  std::uint64_t bytes = 0;
  for (const auto [x, y, dx, dy] : kPasses) {
    const auto count = [](std::uint64_t length, int start, int step) {
      // Rounds up, so a last partial step counts: a width of 10 from column 4 in steps of 8 gives
      // 13 / 8 = 1 column. The comparison comes first because the unsigned subtraction would wrap.
      return length > std::uint64_t(start) ? (length - start + step - 1) / step : 0;
    };
    bytes += PassBytes(count(shape.width, x, dx), count(shape.height, y, dy), shape);
  }
  return bytes;
}

std::string PngFile::Deflated(std::string_view bytes, int windowBits, int flush) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("no zlib");
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = bytes.size();
  // deflateBound allows for a stream that is finished, not for the marker that a flush adds, hence
  // the extra bytes.
  std::string out(deflateBound(&stream, bytes.size()) + 16, '\0');
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = out.size();
  deflate(&stream, flush);
  out.resize(out.size() - stream.avail_out);
  deflateEnd(&stream);
  return out;
}

// A block that ends on a full flush refers to nothing before it, so copies of it stand for many more zeros
// than would be quick to compress.
std::string PngFile::DeflatedZeros(std::uint64_t count) {
  constexpr std::uint64_t kBlock = 1 << 20;
  const std::string block = Deflated(std::string(kBlock, '\0'), -15, Z_FULL_FLUSH);
  // Adler-32 of zeros: the low sum stays 1, and the high sum grows by 1 with each byte, modulo
  // 65521.
  const auto adler = std::uint32_t(count % 65521) << 16 | 1;
  std::string out = "\x78\xda";
  // The negative window bits leave out the zlib header and trailer, so the pieces can be joined.
  // Of 2.5 MiB, two blocks are copied and the last half is compressed with Z_FINISH, which marks
  // the end of the stream.
  for (; count > kBlock; count -= kBlock) out += block;
  out += Deflated(std::string(count, '\0'), -15, Z_FINISH);
  return out + BigEndian(adler);
}

std::string PngFile::Of(const PngShape& shape) {
  std::string png = std::string(kSignature) + Chunk("IHDR", Header(shape));
  // Three bytes for each of 2^bitDepth colours: 12 at a depth of 2, 768 at 8.
  if (shape.colourType == 3) png += Chunk("PLTE", std::string(3 << std::min(shape.bitDepth, 8), '\x40'));
  return png + Chunk("IDAT", DeflatedZeros(RawBytes(shape))) + Chunk("IEND", "");
}
