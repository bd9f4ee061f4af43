/*
 * Draws at once through an accelerated SDL renderer, with premultiplied blending throughout. A
 * texture is uploaded when first drawn, and the GPU's copy then stays with it. Begin comes first
 * in a frame, since it also sets the size that ReadBack uses. OpenGpuRenderer gives null when no
 * suitable GPU is found, which lets the caller fall back on software.
 */
#include "platform/graphics/GpuRenderer.h"

#include <SDL.h>
#include <unistd.h>

#include <string_view>

namespace {

// An emulated GPU is slower and far larger than drawing in software, so it is not even loaded to be asked.
bool WantsGpu() {
  // A driver named in the hint settles the matter. Otherwise a GPU's device file must be open to
  // this process for reading and writing.
  if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return std::string_view(driver) != "software";
  return access("/dev/dri/renderD128", R_OK | W_OK) == 0 || access("/dev/nvidiactl", R_OK | W_OK) == 0;
}

bool IsEmulated() {
  // A driver chosen by hint is taken even if emulated, and without a current OpenGL context there
  // is no name to ask for.
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) || !SDL_GL_GetCurrentContext()) return false;
  constexpr unsigned kGlRenderer = 0x1f01;
  const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString ? getString(kGlRenderer) : nullptr;
  return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"));
}

// The result is source + target × (1 - source alpha), for colour and alpha alike. A premultiplied
// 128 at alpha 128 over 100 gives about 128 + 50 = 178.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect ToSdl(PixelRect rect) { return {rect.left, rect.top, rect.Width(), rect.Height()}; }

SDL_Color ToSdl(Color color) {
  const Pixel pixel = ToPixel(color);
  return {Uint8(pixel >> 16), Uint8(pixel >> 8), Uint8(pixel), Uint8(pixel >> 24)};
}

class GpuRenderer : public Renderer {
 public:
  explicit GpuRenderer(SDL_Renderer* renderer) : _renderer(renderer) {}
  ~GpuRenderer() override { SDL_DestroyRenderer(_renderer); }

  void Begin(int width, int height) override {
    _screen = {0, 0, width, height};
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
  }

  void Fill(PixelRect area, Color color) override {
    const SDL_Rect rect = ToSdl(area);
    const auto [r, g, b, a] = ToSdl(color);
    // The renderer keeps the clip of the last Draw, which would cut this fill.
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, r, g, b, a);
    SDL_RenderFillRect(_renderer, &rect);
  }

  void Draw(Texture& texture, const Quad& quad, Color tint, PixelRect clip) override {
    if (!texture.uploaded) Upload(texture);
    if (!texture.uploaded) return;
    const Vec2 size = texture.bitmap.Size();
    Vec2 center = quad.center;
    // Linear filtering would blur a plain picture that lies between pixels, so it moves to the
    // whole position that Bounds gives.
    if (quad.IsPlain()) center = Vec2(quad.Bounds(size).left, quad.Bounds(size).top) + size / 2;

    SDL_Vertex corners[4];
    for (int i = 0; i < 4; ++i) {
      const Vec2 uv(i % 2, i / 2);
      // The texture is two pixels larger than the bitmap, and so is the quad, which keeps the
      // picture at its own size. A bitmap 10 wide spans -6 to 6 around the center, of which the
      // outer pixels are the border.
      const Vec2 at =
          center + ((uv - Vec2{0.5f, 0.5f}) * (size + Vec2{2, 2}) * quad.stretch).Rotated(-quad.angle);
      corners[i] = {{at.x, at.y}, ToSdl(tint), {uv.x, uv.y}};
    }
    // The corners run top left, top right, bottom left, bottom right. The two triangles share the
    // edge between 1 and 2.
    constexpr int kTriangles[] = {0, 1, 2, 2, 1, 3};
    const SDL_Rect clipRect = ToSdl(clip);
    SDL_RenderSetClipRect(_renderer, &clipRect);
    SDL_RenderGeometry(_renderer, static_cast<SDL_Texture*>(texture.uploaded.get()), corners, 4, kTriangles,
                       6);
  }

  Bitmap ReadBack() override {
    Bitmap frame(_screen.w, _screen.h);
    SDL_RenderReadPixels(_renderer, &_screen, SDL_PIXELFORMAT_ARGB8888, frame.Row(0),
                         _screen.w * sizeof(Pixel));
    return frame;
  }

  void Present() override { SDL_RenderPresent(_renderer); }

 private:
  // A transparent pixel all round smooths the outline when it is turned.
  void Upload(Texture& texture) {
    Bitmap padded(texture.bitmap.Width() + 2, texture.bitmap.Height() + 2);
    Compositing::Blend(padded, texture.bitmap, 1, 1);
    SDL_Texture* uploaded = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                              padded.Width(), padded.Height());
    // `uploaded` stays empty, so Draw skips the texture this time and tries again at the next.
    if (!uploaded) return;
    SDL_UpdateTexture(uploaded, nullptr, padded.Row(0), padded.Width() * sizeof(Pixel));
    SDL_SetTextureBlendMode(uploaded, PremultipliedBlend());
    SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
    // The pointer to void still remembers SDL_DestroyTexture, so Texture need not know of SDL.
    texture.uploaded = std::shared_ptr<SDL_Texture>(uploaded, SDL_DestroyTexture);
  }

  SDL_Renderer* _renderer;
  SDL_Rect _screen{};
};

}  // namespace

std::unique_ptr<Renderer> OpenGpuRenderer(SDL_Window* window) {
  SDL_Renderer* renderer = WantsGpu() ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) return nullptr;
  // Owns the renderer from here on, so that the early return below destroys it as well.
  auto gpu = std::make_unique<GpuRenderer>(renderer);
  // The emulation check needs the OpenGL context that creating the renderer may have made. The
  // blend mode set here is for fills, as textures carry their own; a driver that cannot do it is
  // turned down.
  if (IsEmulated() || SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend()) != 0) return nullptr;
  return gpu;
}
