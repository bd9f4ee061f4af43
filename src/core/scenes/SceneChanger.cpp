/*
 * Darkens the screen with a tinted image, loads the scene, and clears the image once the new scene
 * calls FadeOut. The same image blocks touches from ChangeSceneTo until FadeOut ends, and
 * IsSceneSmoothlyChanging tells FadeOut whether there is a fade to undo.
 */
#include "core/scenes/SceneChanger.h"

#include "core/state/TavrinConstants.h"
#include "engine/time/Time.h"

SceneChanger::SceneChanger(Ref<Graphic> fadingImage)
    : _fadingImage(fadingImage), _shield(fadingImage->GetNode().GetOrAttach<Touchable>()) {
  _shield->catchesTouches = false;
  SetOpacity(0);
}

void SceneChanger::Awake() {
  if (GetInstance() != this) return GetNode().Destroy();
  GetNode().KeepAcrossScenes();
}

void SceneChanger::ChangeSceneTo(std::string name) {
  _shield->catchesTouches = true;
  // FadeIn counts scaled time, so a scale of 0 left by a pause would keep it from reaching the
  // load.
  Time::SetScale(TavrinConstants::GameSpeed());
  _fadingIn = Run(FadeIn(std::move(name)));
}

Sequence SceneChanger::FadeIn(std::string sceneToLoad) {
  for (float opacity = 0; opacity <= 1; opacity += Time::Delta() * AnimSpeed) {
    SetOpacity(opacity);
    co_await NextFrame();
  }
  IsSceneSmoothlyChanging = true;
  Engine::Get().LoadScene(std::move(sceneToLoad));
}

Sequence SceneChanger::FadeOut() {
  if (std::exchange(IsSceneSmoothlyChanging, false)) {
    co_await RealSeconds(0.1);
    // A scene that pauses as it opens must not stay dark and deaf to touches.
    const auto step = [] { return Time::Delta() > 0 ? Time::Delta() : Time::RealDelta(); };
    for (float opacity = 1; opacity >= 0; opacity -= step() * AnimSpeed) {
      SetOpacity(opacity);
      co_await NextFrame();
    }
  }
  // The loop can end above zero: with steps of 0.3 the last opacity it sets is 0.1.
  SetOpacity(0);
  _shield->catchesTouches = false;
}

void SceneChanger::SetOpacity(float opacity) {
  _fadingImage->SetTint({Whiteness, Whiteness, Whiteness, opacity});
}
