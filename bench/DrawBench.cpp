// Frames in software at 1280 by 720. MovingCards may cost at most 1.5 times MovingCardsBareSdl.
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/draw/Box.h"
#include "engine/draw/Image.h"
#include "engine/draw/Painter.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "support/TempDir.h"

namespace {

constexpr int kCards = 52;
constexpr Vec2 kCardSize{114, 160};
constexpr BoxStyle kSky{{Color::Hex(0x2b4a7d), Color::Hex(0x0b1329), true}};

std::string CardSprite(int card) { return fmt::format("Images/cards/0/{}", card); }

// The unit vector is turned, then stretched into an ellipse with half-axes of 540 and 260.
// Neighbouring cards are 7 apart, and every frame moves each card on by 1, so no card rests
// between two frames.
Vec2 CardPosition(int card, int frame) { return Vec2{1, 0}.Rotated(card * 7.f + frame) * Vec2{540, 260}; }
// In degrees, as SDL_RenderCopyEx takes it below: card 3 at frame 10 stands at 3 * 7 + 10 = 31.
float CardAngle(int card, int frame, bool turning) { return turning ? card * 7.f + frame : 0; }

// The order of the members matters: the folder must exist before the platform that is given its
// path, and the engine goes first when the stage is torn down.
struct Stage {
  TempDir dataDir;
  Platform platform{{.dataDir = dataDir.Path(), .headless = true}};
  Engine engine;

  Node& AddSky() { return engine.SceneRoot().Add("Sky").Stretch().Attach<Box>(kSky).GetNode(); }

  std::vector<Node*> AddCards() {
    std::vector<Node*> cards;
    for (int card = 0; card < kCards; ++card) {
      cards.push_back(&engine.SceneRoot().Add("Card", CardPosition(card, 0), kCardSize));
      cards.back()->Attach<Image>(CardSprite(card));
    }
    return cards;
  }

  // Tells whether anything was drawn, which StillScreen counts.
  bool Frame() {
    engine.Frame();
    return engine.Draw();
  }
};

void MovingCards(benchmark::State& state) {
  Stage stage;
  stage.AddSky();
  const auto cards = stage.AddCards();
  // One frame before the loop keeps the first drawing of the pictures out of the timing.
  stage.Frame();
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (int card = 0; card < kCards; ++card)
      cards[card]->SetPosition(CardPosition(card, frame)).SetRotation(CardAngle(card, frame, state.range()));
    stage.Frame();
  }
}

// The same pictures, scaled beforehand, through SDL's software renderer.
void MovingCardsBareSdl(benchmark::State& state) {
  Stage stage;
  stage.AddSky();
  // The engine paints the sky once into a file, so that the bare version copies a finished picture
  // instead of computing the gradient.
  stage.engine.Frame();
  stage.engine.SaveScreenshot(stage.dataDir.PathOf("sky.png"));

  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
  // SDL reads this hint when a texture is created, so it has to be set before the first load.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  const auto load = [&](const std::string& path, Vec2 size, Uint32 format) {
    SDL_Surface* file = IMG_Load(path.c_str());
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, format);
    // Without blending, the blit copies the alpha channel as it is; otherwise the card would be
    // mixed into the blank surface.
    SDL_SetSurfaceBlendMode(file, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(file, nullptr, scaled, nullptr);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, scaled);
    SDL_FreeSurface(scaled);
    SDL_FreeSurface(file);
    return texture;
  };
  SDL_Texture* sky = load(stage.dataDir.PathOf("sky.png"), Engine::kDesignSize, SDL_PIXELFORMAT_RGB888);
  std::vector<SDL_Texture*> cards;
  for (int card = 0; card < kCards; ++card)
    cards.push_back(
        load(Files::AssetPath("art/" + CardSprite(card) + ".png"), kCardSize, SDL_PIXELFORMAT_ARGB8888));

  int frame = 0;
  for (auto _ : state) {
    ++frame;
    SDL_RenderCopy(renderer, sky, nullptr, nullptr);
    for (int card = 0; card < kCards; ++card) {
      // SDL places by the upper left corner, the game by the centre: a card centred on pixel (640,
      // 360) starts at (583, 280).
      const Vec2 corner = stage.engine.CanvasToPixel(CardPosition(card, frame)) - kCardSize / 2;
      const SDL_Rect place{int(corner.x), int(corner.y), int(kCardSize.x), int(kCardSize.y)};
      // Negated because SDL turns clockwise for positive angles.
      SDL_RenderCopyEx(renderer, cards[card], nullptr, &place, -CardAngle(card, frame, state.range()),
                       nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderPresent(renderer);
  }
  // This frees the sky and card textures too.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(screen);
}

void StillScreen(benchmark::State& state) {
  Stage stage;
  stage.AddSky();
  stage.AddCards();
  stage.Frame();
  int drawn = 0;
  // Adds 1 for each frame that was really drawn, though nothing on the stage changes.
  for (auto _ : state) drawn += stage.Frame();
  state.counters["frames_drawn"] = drawn;
}

// With nothing cached at the screen's size.
void FirstBackground(benchmark::State& state) {
  Stage stage;
  Node& sky = stage.AddSky();
  sky.Attach<Image>("patterns/suits", Image::Fit::Tile);
  for (auto _ : state) {
    Painter painter;
    painter.Begin(false);
    // Draws the components directly, without a frame of the engine. The cast is unchecked and
    // relies on this node carrying only the Box and the Image, which are both graphics.
    for (auto* graphic : sky.Components())
      static_cast<Graphic*>(graphic)->Draw(painter,
                                           {Engine::kDesignSize / 2, Engine::kDesignSize, {1, 1}, 1, 0, 1});
    painter.Present();
  }
}

// The argument is read as a bool: 0 keeps the cards upright, 1 turns them.
BENCHMARK(MovingCards)->ArgName("turning")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(MovingCardsBareSdl)->ArgName("turning")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(StillScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstBackground)->Unit(benchmark::kMillisecond);

}  // namespace
