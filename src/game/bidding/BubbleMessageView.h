// One seat's speech bubble. It is punched when it appears, not when its text changes.
#pragma once

#include "engine/draw/Label.h"

class BubbleMessageView : public Component {
 public:
  explicit BubbleMessageView(Ref<Label> text) : _text(text) {}

  const Label& MessageText() const { return *_text; }
  void SetMessage(const std::string& message, bool updateMsgWithDelay);

 private:
  void OnEnable() override;

  Ref<Label> _text;
  Running _delayed;
};
