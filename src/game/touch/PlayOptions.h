// The two ways of making play quicker, and the switches that set them.
#pragma once

#include "engine/widgets/Toggle.h"
#include "game/rules/Constant.h"

inline bool IsAutoPlayOn() { return Prefs::GetInt(Constant::Key_AutoPlayMorvath) == 1; }
inline bool IsTouchToThrowOn() { return Prefs::GetInt(Constant::Key_TouchToThrow) == 1; }

// Ties a switch to a preference. Attach it to the switch's node.
class PreferenceToggle : public Component {
 protected:
  PreferenceToggle(Toggle& toggle, const char* key) : _toggle(toggle), _key(key) {
    Listen(toggle.OnClick, [this] { Prefs::SetInt(_key, _toggle->IsOn()); });
  }

 private:
  void OnEnable() override { _toggle->SetOn(Prefs::GetInt(_key) == 1); }

  Ref<Toggle> _toggle;
  const char* _key;
};

struct ToggleAutoPlay : PreferenceToggle {
  explicit ToggleAutoPlay(Toggle& toggle) : PreferenceToggle(toggle, Constant::Key_AutoPlayMorvath) {}
};

struct ToggleTouchToThrow : PreferenceToggle {
  explicit ToggleTouchToThrow(Toggle& toggle) : PreferenceToggle(toggle, Constant::Key_TouchToThrow) {}
};
