// The settings button for one push topic. The choice takes effect when the button is hidden, not at each tap.
#pragma once

#include "core/push/FCMManager.h"
#include "engine/draw/Image.h"
#include "engine/widgets/Button.h"

class ToggleNotification : public Component {
 public:
  ToggleNotification(NotificationType_Enum type, Button& button, Ref<Image> iconImage, Sprite onIcon,
                     Sprite offIcon);

  void ToggleTheFeature() { Show(!_notificationIsOn); }

  Event<bool> OnShown;  // For a look that is more than an icon, which may then be left empty.

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Show(bool on);

  NotificationType_Enum _type;
  Ref<Image> _iconImage;
  Sprite _onIcon, _offIcon;
  bool _notificationIsOn = false;
};
