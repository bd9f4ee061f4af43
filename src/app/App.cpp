#include "app/App.h"

#include "app/Scenes.h"
#include "app/SettingsLoader.h"
#include "platform/Console.h"
#include "ui/dialogue/Leaving.h"

namespace {
constexpr const char* kSplash = "Splash_template";
}  // namespace

// Nothing is taken down on the way out: that would store what a frame cut short has changed, and could need
// memory again.
template <class Action>
void App::EndIfOutOfMemory(bool starting, Action&& action) {
  try {
    action();
  } catch (...) {
    if (!IsOutOfMemory(std::current_exception())) throw;
    if (!starting) {
      EndOutOfMemory();
    } else if (_headless) {
      Console::Error(OutOfMemoryAtStart().what());
    } else {
      ShowStartError(OutOfMemoryAtStart());
    }
    EndNow();
  }
}

// The settings come first, so that a bad file opens no window and touches no data. Until the first frame, a
// request to end ends the start at once.
App::App(const Options& options) : _headless(options.platform.headless) {
  EndAtOnceWhenAsked();
  EndIfOutOfMemory(true, [&] {
    Settings::Get() = LoadSettings(options.settingsFile);
    _platform.emplace(options.platform);
    _engine.emplace();
    DefineScenes(*_engine);
    Leaving::GuardTheCloseButton(*_engine);
    _engine->LoadScene(kSplash);
  });
}

void App::Run() {
  while (!_engine->IsQuitting()) {
    Play([this] {
      _engine->Frame();
      _engine->Draw();
    });
  }
}

// The game is starting until the splash, which loads it, has given way to another scene.
void App::Play(const std::function<void()>& frames) {
  EndIfOutOfMemory(_starting, frames);
  _starting = _starting && _engine->SceneName() == kSplash;
}
