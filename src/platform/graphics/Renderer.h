// Puts frames on the screen: with the GPU where there is a real one, otherwise with the processor, and into
// memory when headless. It must outlive the textures that it has drawn, and they their frame.
#pragma once

#include <memory>

#include "platform/graphics/Compositing.h"

struct Texture {
  explicit Texture(Bitmap pixels) : bitmap(std::move(pixels)), opaque(bitmap.IsOpaque()) {}
  std::size_t Bytes() const { return bitmap.Bytes(); }

  Bitmap bitmap;
  bool opaque;
  std::uint64_t serial = ++made;   // Unlike its address, never used again.
  std::shared_ptr<void> uploaded;  // The GPU's copy, once there is one.

 private:
  static inline std::uint64_t made = 0;
};

class Renderer {
 public:
  static std::unique_ptr<Renderer> Open();
  virtual ~Renderer() = default;

  virtual void Begin(int width, int height) = 0;  // Black.
  virtual void Fill(PixelRect area, Color color) = 0;
  virtual void Draw(Texture& texture, const Quad& quad, Color tint, PixelRect clip) = 0;
  virtual Bitmap ReadBack() = 0;  // Before Present.
  virtual void Present() = 0;
};
