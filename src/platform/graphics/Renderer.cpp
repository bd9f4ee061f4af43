#include "platform/graphics/Renderer.h"

#include "platform/Window.h"
#include "platform/graphics/GpuRenderer.h"
#include "platform/graphics/Surface.h"

namespace {

// SDL's own software renderer neither filters turned pictures quickly nor knows premultiplied alpha.
class SoftwareRenderer : public Renderer {
 public:
  explicit SoftwareRenderer(SDL_Window* window) : _window(window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // Or SDL would load an emulated GPU after all.
  }

  void Begin(int width, int height) override {
    if (_frame.Width() != width || _frame.Height() != height) _frame = Bitmap(width, height);
    Fill(_frame.Bounds(), kBlack);
  }

  void Fill(PixelRect area, Color color) override { Compositing::Fill(_frame, area, color); }

  void Draw(Texture& texture, const Quad& quad, Color tint, PixelRect clip) override {
    Compositing::Draw(_frame, clip, texture.bitmap, texture.opaque, quad, tint);
  }

  Bitmap ReadBack() override { return _frame; }

  void Present() override {
    SDL_Surface* screen = _window ? SDL_GetWindowSurface(_window) : nullptr;
    if (!screen) return;
    SDL_BlitSurface(OpaqueViewOf(_frame).get(), nullptr, screen, nullptr);
    SDL_UpdateWindowSurface(_window);
  }

 private:
  SDL_Window* _window;
  Bitmap _frame;
};

}  // namespace

std::unique_ptr<Renderer> Renderer::Open() {
  SDL_Window* window = NativeWindow();
  if (auto gpu = window ? OpenGpuRenderer(window) : nullptr) return gpu;
  return std::make_unique<SoftwareRenderer>(window);
}
