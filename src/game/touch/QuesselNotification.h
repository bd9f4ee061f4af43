// The banner that tells the human to throw. It moves on real time.
#pragma once

#include <optional>
#include <string>

#include "engine/draw/Label.h"

class QuesselNotification : public Component {
 public:
  explicit QuesselNotification(Ref<Label> message) : _message(message) {}

  void SetNotificationMessage(const std::string& message, std::optional<float> hideAfter = {});
  void CloseNotification();

 private:
  Ref<Label> _message;
  Running _animation;
};
