/*
 * Fill and Draw only note strokes down and mix them into a digest for each cell that they touch.
 * PaintChanges then repaints the cells whose digest differs from the one last painted. ReadBack
 * and Present both call it, and the second call finds nothing left to do. Begin must come first,
 * as it picks the frame and clears the notes. Strokes point to their textures, which must
 * therefore live until the frame is painted.
 */
#include "platform/graphics/SoftwareRenderer.h"

#include <bit>
#include <utility>

#include "platform/graphics/Surface.h"

namespace {

constexpr int kCell = 32;  // Pixels.

// Rounds up: 64 pixels take 2 cells, 65 take 3.
int CellsFor(int pixels) { return (pixels + kCell - 1) / kCell; }

// Depends on the order of its input, so the same strokes stacked differently give another digest.
// The shift feeds the high bits back into the low ones.
std::uint64_t Mixed(std::uint64_t digest, std::uint64_t bits) {
  digest = (digest ^ bits) * 0x9e3779b97f4a7c15;
  return digest ^ digest >> 29;
}

}  // namespace

// SDL's own software renderer neither filters turned pictures quickly nor knows premultiplied alpha.
SoftwareRenderer::SoftwareRenderer(SDL_Window* window) : _window(window) {
  // Set before this class first asks for the window's surface, since SDL reads the hint when it
  // makes one.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // Or SDL would load an emulated GPU after all.
}

// The window's own pixels, if they are laid out as ours, save a screen of memory and a copy in every frame.
void SoftwareRenderer::ChooseFrame(int width, int height) {
  SDL_Surface* screen = _window ? SDL_GetWindowSurface(_window) : nullptr;
  // Bitmap rows follow each other without a gap, so a surface with padded rows cannot be borrowed.
  const bool fits = screen && screen->format->format == SDL_PIXELFORMAT_RGB888 && screen->w == width &&
                    screen->h == height && screen->pitch == width * int{sizeof(Pixel)};
  // SDL replaces the surface when the window changes, maybe at the same address, so ours bears a mark.
  const bool isNew = screen && std::exchange(screen->userdata, this) != this;
  // Keeping the frame keeps its pixels and `_painted`, without which there would be nothing to
  // compare with.
  if (!isNew && fits == _paintsWindow && _frame.Width() == width && _frame.Height() == height) return;

  _paintsWindow = fits;
  _frame =
      fits ? Bitmap::Borrowing(static_cast<Pixel*>(screen->pixels), width, height) : Bitmap(width, height);
  _columns = CellsFor(_frame.Width());
  // The old digests describe pixels that are gone.
  _painted.assign(_columns * CellsFor(_frame.Height()), 0);
}

void SoftwareRenderer::Begin(int width, int height) {
  ChooseFrame(width, height);
  _wanted.assign(_painted.size(), 1);
  _strokes.clear();
  // Lies beneath all else, so each cell has a stroke and Paint has one to stop at.
  Fill(_frame.Bounds(), kBlack);
}

void SoftwareRenderer::Fill(PixelRect area, Color color) { Add({area.Intersect(_frame.Bounds()), color}); }

void SoftwareRenderer::Draw(Texture& texture, const Quad& quad, Color tint, PixelRect clip) {
  Add({quad.Bounds(texture.bitmap.Size()).Intersect(clip).Intersect(_frame.Bounds()), tint, &texture, quad});
}

void SoftwareRenderer::Add(const Stroke& stroke) {
  const auto& [area, color, texture, quad] = stroke;
  if (area.IsEmpty()) return;
  _strokes.push_back(stroke);

  // A fill mixes in 0, which no texture has, as serials start at 1.
  std::uint64_t digest = Mixed(Mixed(1, ToPixel(color)), texture ? texture->serial : 0);
  for (int edge : {area.left, area.top, area.right, area.bottom}) digest = Mixed(digest, edge);
  for (float value : {quad.center.x, quad.center.y, quad.stretch.x, quad.stretch.y, quad.angle})
    digest = Mixed(digest, std::bit_cast<std::uint32_t>(value));
  // An area from 30 to 70 touches columns 0 to 2: 30 / 32 is 0, and CellsFor(70) is 3, which is
  // exclusive.
  for (int row = area.top / kCell; row < CellsFor(area.bottom); ++row)
    for (int column = area.left / kCell; column < CellsFor(area.right); ++column)
      _wanted[row * _columns + column] = Mixed(_wanted[row * _columns + column], digest);
}

// One row of cells at a time also stays in the processor's cache while the strokes pile up on it.
void SoftwareRenderer::PaintChanges() {
  for (int row = 0; row < CellsFor(_frame.Height()); ++row) {
    const auto differs = [&](int column) {
      // The bounds check comes first: it ends a run at the right edge, before the next row's cells
      // are read.
      return column < _columns && _wanted[row * _columns + column] != _painted[row * _columns + column];
    };
    for (int column = 0; column < _columns; ++column) {
      const int first = column;
      while (differs(column)) ++column;
      // Neighbouring changed cells are painted together: columns 2 and 3 of row 1 give {64, 32,
      // 128, 64}. Without a change the run has no width.
      const PixelRect run{first * kCell, row * kCell, column * kCell, (row + 1) * kCell};
      if (!run.IsEmpty()) Paint(run.Intersect(_frame.Bounds()));
    }
  }
  _painted = _wanted;
}

// Goes back from the topmost stroke to one that hides the whole area, then paints from there
// upwards. What lies below would not be seen. If none hides it, painting starts with the first
// stroke.
void SoftwareRenderer::Paint(PixelRect area) {
  auto stroke = _strokes.end() - 1;
  while (stroke != _strokes.begin() && !stroke->Hides(area)) --stroke;
  for (; stroke != _strokes.end(); ++stroke) {
    const PixelRect part = stroke->area.Intersect(area);
    if (part.IsEmpty()) continue;
    if (const Texture* texture = stroke->texture) {
      Compositing::Draw(_frame, part, texture->bitmap, texture->opaque, stroke->quad, stroke->color);
    } else {
      Compositing::Fill(_frame, part, stroke->color);
    }
  }
}

// True only if nothing beneath can show through. A turned quad does not fill its bounds, so a
// texture must be plain as well as opaque.
bool SoftwareRenderer::Stroke::Hides(PixelRect other) const {
  return color.a >= 1 && (!texture || (texture->opaque && quad.IsPlain())) && area.left <= other.left &&
         area.top <= other.top && area.right >= other.right && area.bottom >= other.bottom;
}

Bitmap SoftwareRenderer::ReadBack() {
  PaintChanges();
  // A copy of its own, since the frame may be the window's pixels and is painted over later.
  Bitmap copy(_frame.Width(), _frame.Height());
  std::copy(_frame.Row(0), _frame.Row(_frame.Height()), copy.Row(0));
  return copy;
}

void SoftwareRenderer::Present() {
  PaintChanges();
  SDL_Surface* screen = _window ? SDL_GetWindowSurface(_window) : nullptr;
  if (!screen) return;
  // The blit converts to the window's format. A borrowed frame is in the window's surface already.
  if (!_paintsWindow) SDL_BlitSurface(OpaqueViewOf(_frame).get(), nullptr, screen, nullptr);
  SDL_UpdateWindowSurface(_window);
}
