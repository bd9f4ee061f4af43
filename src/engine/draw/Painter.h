// Draws one frame, from pictures that it makes on first use at the screen's own resolution and then caches.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/draw/RasterCache.h"
#include "platform/graphics/Renderer.h"

// A picture that is made only if it is visible and not in the cache.
struct Raster {
  RasterKey key;
  int width, height;
  std::function<Bitmap()> make;
};

class Painter {
 public:
  Painter() = default;  // Opens the screen's renderer at the first frame.
  explicit Painter(std::unique_ptr<Renderer> renderer) : _renderer(std::move(renderer)) {}

  // `exact`: draw everything at its final sharpness, even while its scale is changing.
  void Begin(bool exact);
  void SetClip(Rect pixels);
  void Present();
  Bitmap ReadBack() { return _renderer->ReadBack(); }
  bool SavePng(const std::string& path);

  // Something was drawn stretched in mid-animation, and will be sharper if it is drawn again.
  bool WantsAnotherFrame() const { return _wantsAnotherFrame; }

  // For graphics.
  bool IsExact() const { return _exact; }
  void AskForAnotherFrame() { _wantsAnotherFrame = true; }
  void Fill(Rect pixels, Color color);
  void Draw(const Raster& raster, const Quad& quad, Color tint);
  void Tile(const Raster& raster, Rect pixels, Color tint);

  // The resolution, at most `pixelsPerUnit`, at which a picture of that size is still affordable.
  static float LimitResolution(float pixelsPerUnit, Vec2 size);

  std::size_t CachedBytes() const { return _cache.Bytes(); }
  std::size_t CacheBudget() const;

 private:
  std::unique_ptr<Renderer> _renderer;
  RasterCache<Texture> _cache;
  PixelRect _screen, _clip;
  bool _exact = false, _wantsAnotherFrame = false;
};
