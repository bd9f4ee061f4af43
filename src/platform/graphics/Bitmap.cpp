/*
 * Stores pictures, owned or borrowed, makes premultiplied pixels from colours, and resizes
 * pictures. Resampled builds a Filter for each axis, adds the old rows under a new row into one
 * line of float channels, and then sums that line across into the new pixels.
 */
#include "platform/graphics/Bitmap.h"

#include <sys/mman.h>

namespace {

using Channels = float __attribute__((vector_size(16)));
using WholeChannels = int __attribute__((vector_size(16)));

Channels Unpack(Pixel pixel) {
  const WholeChannels whole{int(pixel & 255), int(pixel >> 8 & 255), int(pixel >> 16 & 255),
                            int(pixel >> 24)};
  return __builtin_convertvector(whole, Channels);
}

Pixel Pack(Channels channels) {
  // The half rounds, as the conversion cuts off. Nothing is clamped, so the weights behind a pixel
  // must not add up to more than 1.
  const auto whole = __builtin_convertvector(channels + 0.5f, WholeChannels);
  return Pixel(whole[0]) | Pixel(whole[1]) << 8 | Pixel(whole[2]) << 16 | Pixel(whole[3]) << 24;
}

// For each new pixel along one axis, the old pixels under it and the share of each.
struct Filter {
  struct Tap {
    int source;
    float weight;
  };
  std::vector<Tap> taps;
  // Where the taps of each new pixel end; they begin where those of the pixel before it end.
  std::vector<std::size_t> ends;

  Filter(double from, double to, int count, int sourceCount) {
    // A new pixel covers its full step when shrinking, but at least one old pixel when enlarging.
    // From 0 to 2 in four pixels, the second covers 0.25 to 1.25: 0.75 of pixel 0 and 0.25 of
    // pixel 1.
    const double step = (to - from) / count, reach = std::max(step, 1.0) / 2;
    for (int i = 0; i < count; ++i) {
      const double center = from + (i + 0.5) * step;
      const double low = std::max(center - reach, from), high = std::min(center + reach, to);
      // Parts beyond the picture get no tap yet still count in the divisor, and so act as
      // transparent.
      for (double at = std::max(std::floor(low), 0.0); at < high && at < sourceCount; ++at)
        taps.push_back({int(at), float((std::min(at + 1, high) - std::max(at, low)) / (high - low))});
      ends.push_back(taps.size());
    }
  }
};

// Asking for all the pages of a large picture at once is much quicker than faulting them in one by one.
void MapPages(const Pixel* pixels, std::size_t count) {
  constexpr std::uintptr_t kPage = 4096, kLarge = 32 * kPage;
  const auto start = reinterpret_cast<std::uintptr_t>(pixels), bytes = count * sizeof(Pixel);
  // madvise wants the start of a page. Its result does not matter: if it fails, the pages are
  // faulted in on use.
  if (bytes >= kLarge) madvise(reinterpret_cast<void*>(start / kPage * kPage), bytes, MADV_POPULATE_WRITE);
}

}  // namespace

Pixel ToPixel(Color color, float rounding) {
  // The comparison is false for NaN, which so becomes 0.
  const auto unit = [](float value) { return value > 0 ? std::min(value, 1.f) : 0.f; };
  const float alpha = unit(color.a) * 255;
  const auto channel = [&](float value) { return static_cast<Pixel>(unit(value) * alpha + rounding); };
  // Alpha is rounded just like the colours, so no colour exceeds it: red at half alpha gives 127.5
  // + 0.5 = 128 for both, 0x80800000.
  return channel(1) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

Bitmap::Bitmap(int width, int height) {
  if (width <= 0 || height <= 0) return;
  _width = width;
  _height = height;
  const std::size_t count = static_cast<std::size_t>(width) * height;
  // Reserved first, so that the pages are there before resize writes its zeros.
  _pixels.reserve(count);
  MapPages(_pixels.data(), count);
  _pixels.resize(count);
}

Bitmap Bitmap::Borrowing(Pixel* pixels, int width, int height) {
  MapPages(pixels, static_cast<std::size_t>(width) * height);
  Bitmap bitmap;
  bitmap._width = width;
  bitmap._height = height;
  bitmap._borrowed = pixels;
  return bitmap;
}

bool Bitmap::IsOpaque() const {
  // Rows follow one another without gaps, so Row(_height) is the end. An empty picture counts as
  // opaque.
  return std::all_of(Row(0), Row(_height), [](Pixel pixel) { return pixel >= 0xff000000; });
}

Bitmap Bitmap::Resampled(Rect area, int width, int height) const {
  Bitmap result(width, height);
  if (result.IsEmpty() || area.IsEmpty() || !std::isfinite(area.Size().Length())) return result;

  const Filter across(area.min.x, area.max.x, width, _width), down(area.min.y, area.max.y, height, _height);
  std::vector<Channels> line(_width);
  Channels* sums = line.data();
  for (std::size_t y = 0, row = 0; y < down.ends.size(); ++y) {
    std::fill_n(sums, _width, Channels{});
    // `row` is not set back, as the taps lie in the order of the new rows.
    for (; row < down.ends[y]; ++row) {
      const auto [source, weight] = down.taps[row];
      const Pixel* in = Row(source);
      for (int x = 0; x < _width; ++x)
        if (in[x]) sums[x] += Unpack(in[x]) * weight;
    }
    Pixel* out = result.Row(y);
    const Filter::Tap* tap = across.taps.data();
    for (std::size_t end : across.ends) {
      Channels sum{};
      for (; tap != across.taps.data() + end; ++tap) sum += sums[tap->source] * tap->weight;
      *out++ = Pack(sum);
    }
  }
  return result;
}
