/*
 * Draws pictures and plain colours onto a bitmap with premultiplied blending. Draw has three ways:
 * a plain quad is taken pixel for pixel, an upright one is stretched along each axis in turn, and
 * a turned one is sampled point by point. The last two find their source positions through a
 * Mapping and build one line of pixels at a time. BlendRow then tints each line and lays it over
 * the target. Areas are cut to the target beforehand, because the row loops do not check its
 * bounds.
 */
#include "platform/graphics/Compositing.h"

#include <cstring>
#include <optional>

namespace {

// Four pixels at a time, split into their even (blue, red) and odd (green, alpha) channels.
using Pixels = std::uint32_t __attribute__((vector_size(16)));
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using Halves = std::uint64_t __attribute__((vector_size(16)));

constexpr Pixel kEven = 0x00ff00ff, kOpaqueWhite = 0xffffffff;

// Multipliers out of 256.
struct Factors {
  Pixels even, odd;
};

Factors FactorsOf(Pixel tint) {
  // Adds 1 to values from 128 up, so 255 becomes 256 and multiplies by exactly 1, while 0 stays 0.
  const auto widen = [](Pixel pair) { return Pixels{} + (pair + (pair >> 7 & 0x00010001)); };
  return {widen(tint & kEven), widen(tint >> 8 & kEven)};
}

inline Pixels Multiply(Pixels pixels, Pixels even, Pixels odd) {
  // Each channel has 16 bits to itself, and the largest product, 255 * 256 = 65280, fits. Even
  // products are shifted back down; odd ones already stand in the upper byte, where they belong,
  // and only need the mask.
  return Pixels(Lanes(pixels & kEven) * Lanes(even) >> 8) |
         (Pixels((Lanes(pixels) >> 8) * Lanes(odd)) & ~kEven);
}

inline Pixels Over(Pixels top, Pixels under) {
  // No channel can carry into the next as long as none in `top` exceeds its alpha: with an alpha
  // of 128, at most 255 * 128 >> 8 = 127 is added from below.
  Pixels rest = 256 - (top >> 24);
  // Repeats the factor in the upper half, so that both channels of a pair get it.
  rest |= rest << 16;
  return top + Multiply(under, rest, rest);
}

template <bool kTinted>
inline void BlendGroup(Pixel* out, const Pixel* in, int count, const Factors& tint) {
  Pixels top{}, under{};
  // With fewer than four pixels the rest stay zero, and only `count` are written back.
  std::memcpy(&top, in, count * sizeof(Pixel));
  if ((Halves(top)[0] | Halves(top)[1]) == 0) return;
  if constexpr (kTinted) top = Multiply(top, tint.even, tint.odd);
  // Only four opaque pixels can replace the target unread. A lone pixel has clear ones beside it
  // and always blends.
  if ((~(Halves(top)[0] & Halves(top)[1]) & 0xff000000ff000000) != 0) {
    std::memcpy(&under, out, count * sizeof(Pixel));
    top = Over(top, under);
  }
  std::memcpy(out, &top, count * sizeof(Pixel));
}

template <bool kTinted>
void BlendGroups(Pixel* out, const Pixel* in, int count, Factors tint) {
  int x = 0;
  for (; x + 4 <= count; x += 4) BlendGroup<kTinted>(out + x, in + x, 4, tint);
  for (; x < count; ++x) BlendGroup<kTinted>(out + x, in + x, 1, tint);
}

void BlendRow(Pixel* out, const Pixel* in, int count, Pixel tint) {
  // Decided once for the row. Leaving out a white tint changes nothing, since it would multiply by
  // 256 out of 256.
  if (tint == kOpaqueWhite) return BlendGroups<false>(out, in, count, FactorsOf(tint));
  BlendGroups<true>(out, in, count, FactorsOf(tint));
}

void DrawPlain(Bitmap& target, PixelRect clip, const Bitmap& source, bool opaque, PixelRect place,
               Pixel tint) {
  const PixelRect area = place.Intersect(clip).Intersect(target.Bounds());
  if (area.IsEmpty()) return;
  for (int y = area.top; y < area.bottom; ++y) {
    Pixel* out = target.Row(y) + area.left;
    // Reads one source pixel for each target pixel, so `place` must have the source's size.
    const Pixel* in = source.Row(y - place.top) + (area.left - place.left);
    // A copy also overwrites the target where the source is clear, so `opaque` must hold for the
    // whole source.
    if (opaque && tint == kOpaqueWhite) {
      std::copy_n(in, area.Width(), out);
    } else {
      BlendRow(out, in, area.Width(), tint);
    }
  }
}

// Source positions are fixed point, with the centre of the first pixel at 0.
constexpr int kFractionBits = 16;
using Fixed = std::int64_t;
constexpr Fixed kOne = 1 << kFractionBits;

Fixed ToFixed(float value) { return static_cast<Fixed>(static_cast<double>(value) * kOne); }

// Interpolates between four pixels. Beyond the edge all is transparent, which smooths a turned outline.
inline Pixel Sample(const Bitmap& source, Fixed u, Fixed v) {
  // The shift rounds down below zero too: -0.25 lies between pixels -1 and 0, with a share of 192
  // / 256 for pixel 0.
  const Fixed x = u >> kFractionBits, y = v >> kFractionBits;
  const int width = source.Width(), height = source.Height();
  Pixels four;
  if (x >= 0 && y >= 0 && x + 1 < width && y + 1 < height) {
    const Pixel* at = source.Row(y) + x;
    four = Pixels{at[0], at[1], at[width], at[width + 1]};
    // Only a shortcut: the weights add up to 256, so four equal pixels would come out unchanged.
    if (at[0] == at[1] && at[0] == at[width] && at[0] == at[width + 1]) return at[0];
  } else {
    if (x < -1 || y < -1 || x >= width || y >= height) return 0;
    const auto at = [&](int i, int j) {
      return i >= 0 && j >= 0 && i < width && j < height ? source.Row(j)[i] : 0;
    };
    four = Pixels{at(x, y), at(x + 1, y), at(x, y + 1), at(x + 1, y + 1)};
  }
  const Pixel right = u >> (kFractionBits - 8) & 255, below = v >> (kFractionBits - 8) & 255;
  // With `right` 128 and `below` 64 this is 32, and the weights are 96, 96, 32 and 32. Deriving
  // all of them from one product keeps their sum at 256 despite the rounding.
  const Pixel both = right * below >> 8;
  Pixels weights{256 - right - below + both, right - both, below - both, both};
  weights |= weights << 16;
  const auto sum = [&](Lanes channels) {
    // The four weighted values of a channel sum to at most 255 * 256, so whole 64-bit words can be
    // added without a carry between channels.
    const auto halves = Halves(channels * Lanes(weights));
    const std::uint64_t pairs = halves[0] + halves[1];
    return static_cast<Pixel>(pairs + (pairs >> 32));
  };
  return (sum(Lanes(four & kEven)) >> 8 & kEven) | (sum(Lanes(four) >> 8) & ~kEven);
}

// Which source position lies under each pixel of the target. It does not depend on the clip, so a picture
// that is drawn in parts shows no seams.
struct Mapping {
  struct Axis {
    Fixed origin, perColumn, perRow;

    Fixed At(int x, int y) const { return origin + perColumn * x + perRow * y; }

    // Narrows a row to the columns that can lie on a source of that length.
    void Confine(int y, int length, int& left, int& right) const {
      // The position is the same all along the row, so there is nothing to narrow; Sample returns
      // clear pixels if it lies outside.
      if (perColumn == 0) return;
      // The columns where the position reaches -1 and `length`, in either order. The margins below
      // make up for the fractions that the division cuts off. A row that misses the source ends up
      // with left equal to right.
      const Fixed a = (-kOne - At(0, y)) / perColumn, b = (length * kOne - At(0, y)) / perColumn;
      left = std::clamp<Fixed>(std::min(a, b) - 1, left, right);
      right = std::clamp<Fixed>(std::max(a, b) + 2, left, right);
    }
  };
  Axis u, v;
};

std::optional<Mapping> MappingOf(const Bitmap& source, const Quad& quad) {
  const Vec2 shrink{1 / quad.stretch.x, 1 / quad.stretch.y};
  const Vec2 perColumn = Vec2{1, 0}.Rotated(quad.angle) * shrink,
             perRow = Vec2{0, 1}.Rotated(quad.angle) * shrink;
  const Vec2 corner = Vec2{0.5f, 0.5f} - quad.center;
  // Takes the centre of target pixel (0, 0) back into the source. A source 10 wide, stretched by 2
  // around x = 110, begins at 100: the origin is 0.5 * -109.5 + 4.5 = -50.25, so column 100 reads
  // at -0.25.
  const Vec2 origin = perColumn * corner.x + perRow * corner.y + source.Size() / 2 - Vec2{0.5f, 0.5f};
  // Written as a negation so that NaN, as well as the infinity from a stretch of 0, gives no
  // mapping. The limit keeps positions within 64 bits even a million columns away.
  if (!(origin.Length() + perColumn.Length() + perRow.Length() < 1e7f)) return {};
  return Mapping{{ToFixed(origin.x), ToFixed(perColumn.x), ToFixed(perRow.x)},
                 {ToFixed(origin.y), ToFixed(perColumn.y), ToFixed(perRow.y)}};
}

void DrawTurned(Bitmap& target, PixelRect area, const Bitmap& source, Mapping map, Pixel tint) {
  std::vector<Pixel> line(area.Width());
  for (int y = area.top; y < area.bottom; ++y) {
    int left = area.left, right = area.right;
    map.u.Confine(y, source.Width(), left, right);
    map.v.Confine(y, source.Height(), left, right);
    Fixed u = map.u.At(left, y), v = map.v.At(left, y);
    // Whole-number steps add up to exactly what At gives, without drift.
    for (int x = 0; x < right - left; ++x, u += map.u.perColumn, v += map.v.perColumn)
      line[x] = Sample(source, u, v);
    BlendRow(target.Row(y) + left, line.data(), right - left, tint);
  }
}

// The share of b is out of 256, in both halves of each pixel.
inline Pixels Between(Pixels a, Pixels b, Pixels share) {
  // The two shares add up to 256, so the sums below fit in 16 bits.
  const Lanes ofB = Lanes(share), ofA = 256 - ofB;
  return Pixels((Lanes(a & kEven) * ofA + Lanes(b & kEven) * ofB) >> 8) |
         (Pixels((Lanes(a) >> 8) * ofA + (Lanes(b) >> 8) * ofB) & ~kEven);
}

Pixel ShareAt(Fixed position) { return (position >> (kFractionBits - 8) & 255) * 0x00010001; }

// An upright picture is interpolated along one axis after the other, four pixels at a time.
void DrawStretched(Bitmap& target, PixelRect area, const Bitmap& source, Mapping map, Pixel tint) {
  // Rounded up to whole groups, so the line can be up to three pixels longer than the area;
  // BlendRow is given the true width.
  const int groups = (area.Width() + 3) / 4;
  std::vector<int> columns(groups * 4);  // In `padded`, where two clear pixels lie at either end.
  std::vector<Pixels> shares(groups), upper(groups), lower(groups), line(groups);
  for (int x = 0; x < groups * 4; ++x) {
    // Upright, a column's position is the same in every row, so it is worked out once, for row 0.
    const Fixed u = map.u.At(area.left + x, 0);
    // Indexes run from 0 to the width + 2, and the pixel after each is read too, which the padding
    // allows for. Column -1 mixes a clear pixel with the first one, which softens the edge;
    // farther out both are clear.
    columns[x] = std::clamp<Fixed>(u >> kFractionBits, -2, source.Width()) + 2;
    shares[x / 4][x % 4] = ShareAt(u);
  }

  std::vector<Pixel> padded(source.Width() + 4);
  const auto stretchRow = [&](Fixed row, std::vector<Pixels>& out) {
    if (row < 0 || row >= source.Height()) return std::fill(out.begin(), out.end(), Pixels{});
    std::copy_n(source.Row(row), source.Width(), padded.begin() + 2);
    const Pixel* in = padded.data();
    const int* at = columns.data();
    for (int group = 0; group < groups; ++group, at += 4)
      out[group] = Between(Pixels{in[at[0]], in[at[1]], in[at[2]], in[at[3]]},
                           Pixels{in[at[0] + 1], in[at[1] + 1], in[at[2] + 1], in[at[3] + 1]}, shares[group]);
  };

  Fixed upperRow = -2;  // Both rows start out clear.
  for (int y = area.top; y < area.bottom; ++y) {
    const Fixed v = map.v.At(0, y), row = v >> kFractionBits;
    // When enlarging, several target rows fall between the same two source rows, which are then
    // kept. One row further, the lower becomes the upper and only one is stretched anew; after any
    // other jump, both are.
    if (row != upperRow) {
      row == upperRow + 1 ? upper.swap(lower) : stretchRow(row, upper);
      stretchRow(row + 1, lower);
      upperRow = row;
    }
    const Pixels share = Pixels{} + ShareAt(v);
    for (int group = 0; group < groups; ++group) line[group] = Between(upper[group], lower[group], share);
    BlendRow(target.Row(y) + area.left, reinterpret_cast<const Pixel*>(line.data()), area.Width(), tint);
  }
}

}  // namespace

PixelRect Quad::Bounds(Vec2 bitmapSize) const {
  if (IsPlain()) {
    const int left = RoundPixel(center.x - bitmapSize.x / 2), top = RoundPixel(center.y - bitmapSize.y / 2);
    // The size is rounded apart from the corner, so it stays equal to the bitmap's, as DrawPlain
    // needs.
    return {left, top, left + RoundPixel(bitmapSize.x), top + RoundPixel(bitmapSize.y)};
  }
  // Interpolation reaches half a source pixel beyond each edge, so one is added to each side's
  // length.
  const Vec2 size = (bitmapSize + Vec2{1, 1}) * stretch;
  const Vec2 a = size.Rotated(angle), b = Vec2{size.x, -size.y}.Rotated(angle);
  // A turned rectangle is as wide and as high as the longer reach of its two diagonals.
  const Vec2 extent{std::max(std::abs(a.x), std::abs(b.x)), std::max(std::abs(a.y), std::abs(b.y))};
  return PixelRect::Rounded(Rect::Around(center, extent));
}

void Compositing::Fill(Bitmap& target, PixelRect area, Color color) {
  area = area.Intersect(target.Bounds());
  if (area.IsEmpty()) return;
  const std::vector<Pixel> line(area.Width(), ToPixel(color));
  for (int y = area.top; y < area.bottom; ++y) {
    if (color.a >= 1) {
      std::copy(line.begin(), line.end(), target.Row(y) + area.left);
    } else {
      BlendRow(target.Row(y) + area.left, line.data(), area.Width(), kOpaqueWhite);
    }
  }
}

void Compositing::Blend(Bitmap& target, const Bitmap& source, int left, int top, Color tint) {
  const PixelRect place{left, top, left + source.Width(), top + source.Height()};
  // The place is its own clip, so only the target's edges cut it. The source is not taken as
  // opaque, so it is blended.
  DrawPlain(target, place, source, false, place, ToPixel(tint));
}

void Compositing::Draw(Bitmap& target, PixelRect clip, const Bitmap& source, bool opaque, const Quad& quad,
                       Color tint) {
  const PixelRect place = quad.Bounds(source.Size());
  if (quad.IsPlain()) return DrawPlain(target, clip, source, opaque, place, ToPixel(tint));
  // DrawPlain cuts its own area; the other two rely on this one.
  const PixelRect area = place.Intersect(clip).Intersect(target.Bounds());
  const auto map = MappingOf(source, quad);
  if (area.IsEmpty() || !map) return;
  (quad.angle == 0 ? DrawStretched : DrawTurned)(target, area, source, *map, ToPixel(tint));
}
