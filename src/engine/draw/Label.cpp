/*
 * Lays text out in the node's units, then rasterises it at the resolution of the screen and draws
 * it as one picture. Measuring and drawing share a single cached layout, which is replaced when
 * the text, the room or a style field in its key changes. A change of colour therefore keeps the
 * layout.
 */
#include "engine/draw/Label.h"

#include "engine/draw/Painter.h"
#include "engine/draw/TextRaster.h"

namespace {

constexpr float kMargin = 0.2f;  // The ems around the lines, for accents, overhangs and the shadow.
constexpr float kMinPixelsPerEm = 0.5f;

}  // namespace

std::string Label::PlainText() const { return TextLayout::WithoutTags(_text); }

Vec2 Label::PreferredSize() const { return LayoutFor(GetNode().Size()).preferredSize; }

// The reference holds until a call with another key replaces the layout.
const TextLayout& Label::LayoutFor(Vec2 room) const {
  const std::uint64_t key = RasterKey(_text, _style.size, _style.wraps, _style.wordSpacing, room).Value();
  if (!_layout || key != _layoutKey) _layout = std::make_shared<TextLayout>(_text, _style, room);
  _layoutKey = key;
  return *_layout;
}

void Label::Draw(Painter& painter, const Placement& placement) {
  if (_text.empty()) return;
  const TextLayout& layout = LayoutFor(placement.size);
  const Vec2 block = layout.Size(), extent = block + Vec2{2, 2} * (kMargin * layout.fontSize);
  const float resolution = Resolution(painter, placement, extent), em = layout.fontSize * resolution;
  // Written so that NaN leaves too, as does a resolution of 0.
  if (!(em >= kMinPixelsPerEm)) return;

  // Half the free room on each axis: a block 120 wide in a node of 200 moves 40 to either side.
  const Vec2 spare = (placement.size - block) / 2;
  const Vec2 offset{_style.align == Align::Left    ? -spare.x
                    : _style.align == Align::Right ? spare.x
                                                   : 0,
                    _style.fromTop ? spare.y : 0};

  // The colour's alpha is applied as a tint, so that a fade reuses one raster.
  TextStyle style = _style;
  style.color.a = 1;
  const RasterKey key("text", _text, em, layout.fontSize, style.wraps ? placement.size.x : 0, style.color,
                      style.shadow, style.wordSpacing, static_cast<int>(style.align));
  // The height is even, so the centre falls between two rows: 41.6 pixels give (21 + 1) * 2 = 44.
  const int width = RoundPixel(extent.x * resolution) + 2,
            height = (RoundPixel(extent.y * resolution / 2) + 1) * 2;
  DrawFilled(painter, {key, width, height, [&] { return RasterizeText(layout, style, em, width, height); }},
             placement.QuadFor(resolution, offset), TintAt(placement) * kWhite.WithAlpha(_style.color.a));
}
