#include "app/App.h"

#include "app/Scenes.h"
#include "app/SettingsLoader.h"

// The settings come first, so that a bad file opens no window and touches no data.
App::App(const Options& options) {
  Settings::Get() = LoadSettings(options.settingsFile);
  _platform.emplace(options.platform);
  _engine.emplace();
  DefineScenes(*_engine);
  _engine->LoadScene("Splash_template");
}

void App::Run() {
  while (!_engine->IsQuitting()) {
    _engine->Frame();
    _engine->Draw();
  }
}
