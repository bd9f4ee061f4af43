#include <benchmark/benchmark.h>

#include "core/scenes/TavrinUtil.h"
#include "core/state/PrivacyPolicy.h"
#include "support/Gestures.h"
#include "support/TempDir.h"
#include "support/app/Driver.h"
#include "support/app/ScriptedPlayer.h"

// Five rounds at the default speed, with every save but without drawing. The budget is 2 seconds. The app's
// statics outlive it, so it starts only once.
static void WholeGame(benchmark::State& state) {
  constexpr int kMaxLooks = 10000;
  const TempDir data;
  const Driver app({"--data-dir", data.Path(), "--seed", "1"});
  PrivacyPolicy::AcceptPrivacyPolicy();
  Gestures::Wait(10);
  TavrinUtil::LoadGameScene(GameActionsEnum::none);

  ScriptedPlayer player;
  for (auto _ : state) {
    int looks = 0;
    for (Screen screen; !ScriptedPlayer::IsGameOver(screen); screen = Screen::Read()) {
      if (++looks > kMaxLooks) return state.SkipWithError("the game stalled");
      const ScreenNode* close = screen.Find("CloseButton");  // Of an ad.
      if (close && close->tappable) Gestures::Tap(close->pixel);
      if (const auto touch = player.NextTouch(screen)) {
        touch->dragTo ? Gestures::Drag(touch->at, *touch->dragTo) : Gestures::Tap(touch->at);
      }
      Gestures::Wait(0.25);
    }
  }
}
BENCHMARK(WholeGame)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
