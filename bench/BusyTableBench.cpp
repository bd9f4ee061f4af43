// The real table in mid-trick, painted whole, against the same pictures through SDL's software renderer.
// The ratio may be at most 1.5.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>

#include "Tour.h"
#include "engine/draw/Painter.h"
#include "platform/graphics/SoftwareRenderer.h"

namespace {

// Notes a frame as bare SDL calls, which can then be repeated without the engine.
class SdlRecording : public Renderer {
 public:
  // The renderer goes first because it draws into the surface. Destroying it also frees its
  // textures, so the copies made in Draw need no release of their own.
  ~SdlRecording() override {
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_screen);
  }

  void Begin(int, int) override { _calls.clear(); }
  Bitmap ReadBack() override { return {}; }

  void Fill(PixelRect area, Color color) override {
    // The values are captured, not the references, as the call runs later and repeatedly in
    // Present. It lifts the clip because a preceding Draw leaves its own set.
    _calls.push_back([=, this, place = ToSdl(area)] {
      SDL_RenderSetClipRect(_renderer, nullptr);
      SDL_SetRenderDrawBlendMode(_renderer, color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(_renderer, color.r * 255, color.g * 255, color.b * 255, color.a * 255);
      SDL_RenderFillRect(_renderer, &place);
    });
  }

  void Draw(Texture& texture, const Quad& quad, Color tint, PixelRect clip) override {
    const Bitmap& bitmap = texture.bitmap;
    // The pixels are uploaded while recording, so a replay pays only for drawing. Each call gets
    // its own texture, even for a picture already copied, since SDL keeps tint and alpha in the
    // texture and a shared one would show the last values everywhere.
    SDL_Texture* copy =
        SDL_CreateTexture(_renderer, texture.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                          SDL_TEXTUREACCESS_STATIC, bitmap.Width(), bitmap.Height());
    SDL_UpdateTexture(copy, nullptr, bitmap.Row(0), bitmap.Width() * sizeof(Pixel));
    SDL_SetTextureBlendMode(copy, texture.opaque && tint.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(copy, tint.r * 255, tint.g * 255, tint.b * 255);
    SDL_SetTextureAlphaMod(copy, tint.a * 255);
    // The angle is left out here because SDL turns the upright rectangle about its centre itself.
    // Its sign flips below, as SDL counts clockwise degrees as positive.
    const SDL_Rect place = ToSdl(Quad{quad.center, quad.stretch}.Bounds(bitmap.Size()));
    _calls.push_back([=, this, angle = -quad.angle, within = ToSdl(clip)] {
      SDL_RenderSetClipRect(_renderer, &within);
      SDL_RenderCopyEx(_renderer, copy, nullptr, &place, angle, nullptr, SDL_FLIP_NONE);
    });
  }

  void Present() override {
    // The list is kept, so each further Present repeats the same frame; only Begin empties it.
    for (const auto& call : _calls) call();
    SDL_RenderPresent(_renderer);
  }

  std::size_t Calls() const { return _calls.size(); }

 private:
  static SDL_Rect ToSdl(PixelRect rect) { return {rect.left, rect.top, rect.Width(), rect.Height()}; }

  SDL_Surface* _screen = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGB888);
  // Must stay declared after _screen, which has to exist when this is initialised.
  SDL_Renderer* _renderer = SDL_CreateSoftwareRenderer(_screen);
  std::vector<std::function<void()>> _calls;
};

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BusyTable(benchmark::State& state) {
  Tour tour(Tour::Pace::Virtual);
  tour.EnterMenu();
  tour.SitDown();
  const Engine& engine = Engine::Get();

  auto recording = std::make_unique<SdlRecording>();
  // Taken before the move, which hands over the pointer but leaves the object where it is.
  const SdlRecording& recorded = *recording;
  Painter bare(std::move(recording));
  // Painted once, outside the loop: from here on Present replays the calls without the engine.
  engine.Paint(bare, true);
  bare.Present();

  double oursMs = 0, bareMs = 0;
  auto software = std::make_unique<SoftwareRenderer>(nullptr);
  Renderer& renderer = *software;
  Painter ours(std::move(software));
  engine.Paint(ours, true);
  for (auto _ : state) {
    renderer.Begin(1280, 720);  // A black frame in between leaves nothing that could be kept.
    renderer.Present();
    // Our side is timed with painting and presenting together, without the black frame; the bare
    // side below has only its calls to replay.
    oursMs += Milliseconds([&] {
      engine.Paint(ours, true);
      ours.Present();
    });
    bareMs += Milliseconds([&] { bare.Present(); });
  }
  state.counters["pictures"] = recorded.Calls();
  state.counters["ours_ms"] = oursMs / state.iterations();
  state.counters["bare_sdl_ms"] = bareMs / state.iterations();
  // Both sums cover the same iterations, so their number cancels out: 600 ms against 400 ms gives
  // 1.5, just within the limit.
  state.counters["ratio"] = oursMs / bareMs;
}
BENCHMARK(BusyTable)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
