// Draws with the processor. A frame is first noted down; then only those cells of a grid are painted in which
// it differs from the frame before.
#pragma once

#include "platform/graphics/Renderer.h"

struct SDL_Window;

class SoftwareRenderer : public Renderer {
 public:
  explicit SoftwareRenderer(SDL_Window* window);  // Null draws into memory.

  void Begin(int width, int height) override;
  void Fill(PixelRect area, Color color) override;
  void Draw(Texture& texture, const Quad& quad, Color tint, PixelRect clip) override;
  Bitmap ReadBack() override;
  void Present() override;

 private:
  struct Stroke {
    PixelRect area;
    Color color;
    const Texture* texture = nullptr;  // Null for a fill.
    Quad quad;

    bool Hides(PixelRect other) const;
  };

  void ChooseFrame(int width, int height);
  void Add(const Stroke& stroke);
  void PaintChanges();
  void Paint(PixelRect area);

  SDL_Window* _window;
  Bitmap _frame;
  bool _paintsWindow = false;  // The frame is the window's own pixels.
  std::vector<Stroke> _strokes;
  int _columns = 0;
  std::vector<std::uint64_t> _wanted, _painted;  // For each cell, a digest of the strokes that touch it.
};
