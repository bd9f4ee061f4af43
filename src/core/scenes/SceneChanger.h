// Fades to dark, loads a scene and fades back in. The first one outlives every scene; a second removes
// itself.
#pragma once

#include <string>

#include "core/util/Singleton.h"
#include "engine/draw/Graphic.h"
#include "engine/input/Touchable.h"

class SceneChanger : public Component, public Singleton<SceneChanger> {
 public:
  // The image is white, covers the screen and lies at or below this node. It is tinted and made to catch
  // touches here.
  explicit SceneChanger(Ref<Graphic> fadingImage);

  void ChangeSceneTo(std::string name);
  Sequence FadeOut();

  float AnimSpeed = 1, Whiteness = 0.05f;
  bool IsSceneSmoothlyChanging = false;

 private:
  void Awake() override;

  Sequence FadeIn(std::string sceneToLoad);
  void SetOpacity(float opacity);

  Ref<Graphic> _fadingImage;
  Ref<Touchable> _shield;
  Running _fadingIn;
};
