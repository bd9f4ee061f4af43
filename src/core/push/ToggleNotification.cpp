/*
 * Shows the stored choice whenever the component is enabled, flips only the shown state on a tap,
 * and passes the final state to FCMManager when disabled.
 */
#include "core/push/ToggleNotification.h"

ToggleNotification::ToggleNotification(NotificationType_Enum type, Button& button, Ref<Image> iconImage,
                                       Sprite onIcon, Sprite offIcon)
    : _type(type), _iconImage(iconImage), _onIcon(std::move(onIcon)), _offIcon(std::move(offIcon)) {
  Listen(button.OnClick, &ToggleNotification::ToggleTheFeature);
}

void ToggleNotification::OnEnable() {
  // Without a manager the topic shows as off.
  Show(FCMManager::GetInstance() && FCMManager::IsNotificationOnByPlayer(_type));
}

void ToggleNotification::OnDisable() {
  if (auto* push = FCMManager::GetInstance()) push->EnableNotification(_notificationIsOn, _type);
}

void ToggleNotification::Show(bool on) {
  _notificationIsOn = on;
  if (_iconImage) _iconImage->SetSprite(on ? _onIcon : _offIcon);
  OnShown.Raise(on);
}
