// A picture that the server chose, as the bundle cache keeps it, named by a table list's entry: its tile
// decodes it through the game's sprites. One that does not decode leaves the tile with its own picture.
//
// Inputs are PNG files, and the mutator keeps them whole: every chunk's checksum right and the image data
// one zlib stream, so that they pass the decoder's checks and reach its handling of sizes, interlacing, bit
// depths, palettes and colour types. Plain mutations almost never would.
#include <fmt/core.h>
#include <sanitizer/allocator_interface.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <random>

#include "core/download/Sha256.h"
#include "engine/Engine.h"
#include "engine/draw/Image.h"
#include "engine/draw/Sprites.h"
#include "fuzz/FuzzHost.h"
#include "fuzz/Rules.h"
#include "menu/tables/BetPlaceDetails.h"
#include "menu/tables/TableLook.h"
#include "platform/Files.h"
#include "platform/graphics/PictureLimits.h"
#include "support/PngFile.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

// The mutator's own branches are no news about the reader.
#define NO_COVERAGE [[clang::no_sanitize("coverage")]]

namespace {

// No single allocation while an input is read may exceed a picture at the limit, with its rows' padding.
constexpr std::size_t kMaxAllocation = PictureLimits::kMaxPixels * 4 + (1 << 20);
constexpr std::size_t kMaxInflated = 1 << 20;  // Of the pixels that a mutation rewrites.
// The image data of the largest picture within the limit: 16-bit colour and alpha, interlaced.
constexpr std::uint64_t kMaxImageData = PictureLimits::kMaxPixels * 8 + 8 * PictureLimits::kMaxSide;

std::atomic<std::size_t> largestAllocation = 0;

NO_COVERAGE void OnMalloc(const volatile void*, std::size_t size) {
  std::size_t seen = largestAllocation.load(std::memory_order_relaxed);
  while (size > seen && !largestAllocation.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
  }
}
void OnFree(const volatile void*) {}

struct Chunk {
  std::string type, data;
};

NO_COVERAGE std::uint32_t BigEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<unsigned char>(byte);
  return value;
}

// Its chunks as far as they are whole; nothing if it is no PNG.
NO_COVERAGE std::optional<std::vector<Chunk>> ChunksOf(std::string_view png) {
  if (!png.starts_with(PngFile::kSignature)) return {};
  std::vector<Chunk> chunks;
  for (png.remove_prefix(PngFile::kSignature.size()); png.size() >= 12;) {
    const std::uint32_t length = BigEndian(png);
    if (length > png.size() - 12) break;
    chunks.push_back({std::string(png.substr(4, 4)), std::string(png.substr(8, length))});
    png.remove_prefix(12 + length);
  }
  return chunks;
}

NO_COVERAGE std::string Joined(const std::vector<Chunk>& chunks) {
  std::string png(PngFile::kSignature);
  for (const auto& chunk : chunks) png += PngFile::Chunk(chunk.type, chunk.data);
  return png;
}

// As much of the stream as inflates, up to `most` bytes.
NO_COVERAGE std::string Inflated(std::string_view stream, std::size_t most) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return {};
  std::string out(most, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
  z.avail_in = stream.size();
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = out.size();
  inflate(&z, Z_FINISH);
  out.resize(out.size() - z.avail_out);
  inflateEnd(&z);
  return out;
}

NO_COVERAGE std::string ImageData(const std::vector<Chunk>& chunks) {
  std::string stream;
  for (const auto& chunk : chunks)
    if (chunk.type == "IDAT") stream += chunk.data;
  return stream;
}

// The image data as `pieces` IDAT chunks where the first one was.
NO_COVERAGE void SetImageData(std::vector<Chunk>& chunks, const std::string& stream, std::size_t pieces) {
  auto at = std::find_if(chunks.begin(), chunks.end(), [](const Chunk& c) { return c.type == "IDAT"; });
  const auto place = at - chunks.begin();
  std::erase_if(chunks, [](const Chunk& c) { return c.type == "IDAT"; });
  const std::size_t step = std::max<std::size_t>(1, (stream.size() + pieces - 1) / pieces);
  std::vector<Chunk> parts;
  for (std::size_t from = 0; from < stream.size() || parts.empty(); from += step)
    parts.push_back({"IDAT", stream.substr(std::min(from, stream.size()), step)});
  const auto where = std::min<std::ptrdiff_t>(place, chunks.size());
  chunks.insert(chunks.begin() + where, parts.begin(), parts.end());
}

NO_COVERAGE PngShape ShapeOf(const std::vector<Chunk>& chunks) {
  const std::string header =
      !chunks.empty() && chunks[0].data.size() >= 13 ? chunks[0].data : std::string(13, 1);
  return {BigEndian(header), BigEndian(header.substr(4)), static_cast<unsigned char>(header[8]),
          static_cast<unsigned char>(header[9]), header[12] != 0};
}

NO_COVERAGE std::string Mutated(std::string bytes, std::size_t most) {
  const std::size_t size = bytes.size();
  bytes.resize(std::max(most, size));
  bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, bytes.size()));
  return bytes;
}

template <class T>
NO_COVERAGE T Pick(std::minstd_rand& random, std::initializer_list<T> values) {
  return values.begin()[random() % values.size()];
}

// Pixels for the header's shape: the old ones, mutated and cut or padded to its length, or only zeros where
// that is too long to rewrite; past the limit, the old stream, as the header alone is what counts.
NO_COVERAGE std::string Pixels(const std::vector<Chunk>& chunks, std::minstd_rand& random) {
  const std::uint64_t length = PngFile::RawBytes(ShapeOf(chunks));
  if (length > kMaxImageData) return ImageData(chunks);
  if (length > kMaxInflated) return PngFile::DeflatedZeros(length);
  std::string pixels = Inflated(ImageData(chunks), length);
  if (random() % 2) pixels = Mutated(pixels, length);
  pixels.resize(length, static_cast<char>(random() % 5));
  return PngFile::Deflated(pixels);
}

NO_COVERAGE void MutateHeader(std::vector<Chunk>& chunks, std::minstd_rand& random) {
  constexpr std::uint32_t kSide = PictureLimits::kMaxSide, kArea = PictureLimits::kMaxPixels / kSide;
  PngShape shape = ShapeOf(chunks);
  switch (random() % 5) {
    case 0:
    case 1: {
      auto& side = random() % 2 ? shape.width : shape.height;
      side = Pick<std::uint32_t>(
          random,
          {0,         1,          2,          7,          8,
           9,         255,        256,        kArea,      kArea + 1,
           kSide - 1, kSide,      kSide + 1,  60000,      1000000,
           1000001,   0x7fffffff, 0x80000000, 0xffffffff, static_cast<std::uint32_t>(random() % 2048)});
      break;
    }
    case 2: shape.bitDepth = Pick(random, {1, 2, 4, 8, 16, 3, 0, 32}); break;
    case 3: shape.colourType = Pick(random, {0, 2, 3, 4, 6, 1, 5, 7}); break;
    default: shape.interlaced = !shape.interlaced;
  }
  const Chunk header{"IHDR", PngFile::Header(shape)};
  if (chunks.empty() || chunks[0].type != "IHDR") chunks.insert(chunks.begin(), header);
  chunks[0] = header;
  if (random() % 4) SetImageData(chunks, Pixels(chunks, random), 1);
}

NO_COVERAGE void InsertChunk(std::vector<Chunk>& chunks, std::minstd_rand& random) {
  const std::string type = Pick<std::string>(
      random, {"PLTE", "tRNS", "gAMA", "cHRM", "sRGB", "iCCP", "sBIT", "bKGD", "hIST", "pHYs", "sPLT",
               "tIME", "tEXt", "zTXt", "iTXt", "acTL", "fcTL", "fdAT", "IHDR", "IEND", "eXIf"});
  const std::size_t entries = Pick<std::size_t>(random, {1, 2, 16, 255, 256, 257, random() % 300});
  std::string data(type == "PLTE" ? 3 * entries : type == "tRNS" ? entries : random() % 64, '\0');
  for (char& byte : data) byte = static_cast<char>(random());
  if (type == "iCCP" || type == "zTXt") data = "name" + std::string(2, '\0') + PngFile::Deflated(data);
  chunks.insert(chunks.begin() + 1 + random() % std::max<std::size_t>(1, chunks.size()), {type, data});
}

// As the header gives it, or reduced to the most that a stored picture may keep, each side by one factor to
// within the pixel that rounding takes.
bool IsKeptAsGiven(Vec2 kept, double width, double height) {
  if (width * height <= Sprites::kMaxStoredPixels) return kept == Vec2(width, height);
  return kept.x <= width && kept.y <= height && kept.x * kept.y <= Sprites::kMaxStoredPixels &&
         std::abs(kept.x / width - kept.y / height) <= 1 / std::min(kept.x, kept.y);
}

}  // namespace

extern "C" NO_COVERAGE std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                                           std::size_t maxSize, unsigned int seed) {
  std::minstd_rand random(seed);
  auto chunks = ChunksOf({reinterpret_cast<const char*>(data), size});
  if (!chunks || chunks->empty() || random() % 50 == 0) {
    if (random() % 2) return LLVMFuzzerMutate(data, size, maxSize);  // The framing's own checks.
    const auto side = [&] { return static_cast<std::uint32_t>(1 + random() % 64); };
    chunks = ChunksOf(PngFile::Of({side(), side()}));
  }
  switch (random() % 8) {
    case 0:
    case 1: MutateHeader(*chunks, random); break;
    case 2:
    case 3: {  // The pixels, filter bytes included.
      const std::string pixels = Inflated(ImageData(*chunks), kMaxInflated);
      SetImageData(*chunks, PngFile::Deflated(Mutated(pixels, pixels.size() + 64)), 1 + random() % 3);
      break;
    }
    case 4: {
      auto& chunk = (*chunks)[random() % chunks->size()];
      chunk.data = Mutated(chunk.data, chunk.data.size() + 16);
      break;
    }
    case 5: InsertChunk(*chunks, random); break;
    case 6: chunks->erase(chunks->begin() + random() % chunks->size()); break;
    default: SetImageData(*chunks, ImageData(*chunks), 1 + random() % 4);  // IDAT split differently.
  }
  const std::string png = Joined(*chunks);
  if (png.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::copy(png.begin(), png.end(), data);
  return png.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool hooked = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
  Fuzz::Require(hooked);
  Fuzz::FreshStart();
  const std::string picture(reinterpret_cast<const char*>(data), size);
  const std::string cached = "bundles/" + Sha256(picture);  // Where a download of it is kept.
  Files::WriteNow(cached, picture);
  const TableLook entry{.name = "Lighthouse", .picture = std::string(kStoredSprite) + cached};

  largestAllocation = 0;
  Node& tile = Engine::Get().SceneRoot().Add("Table_1", {}, {324, 408});
  BuildTableTile(tile, entry);
  Fuzz::Frames(1);
  const Sprite& shown = tile.Find("Picture")->Get<Image>()->GetSprite();
  Fuzz::Require(shown == "logo" || (shown == entry.picture && Sprites::PixelSize(shown) != Vec2{}),
                "the tile shows a picture that does not decode");
  Fuzz::Require(largestAllocation <= kMaxAllocation, "a picture took more memory than one at the limit");
  if (shown == entry.picture) {
    const PngShape given = ShapeOf(*ChunksOf(picture));
    Fuzz::Require(IsKeptAsGiven(Sprites::PixelSize(shown), given.width, given.height),
                  "a stored picture is kept at a size that its header does not give");
  }
  Fuzz::Require(!Files::Exists(Sprites::DecodingMark(cached)), "a decoding mark was left behind");
  tile.Destroy();
  Fuzz::Frames(1);
  Fuzz::EndInput();
  return 0;
}
