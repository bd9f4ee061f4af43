// A speech box with an arrow, which code places, turns and colours. It dresses the node that it is attached
// to.
#pragma once

#include "engine/draw/Box.h"
#include "engine/draw/Label.h"

class CustomizableDialogueBox : public Component {
 public:
  // A rotation is a half turn about this axis; all zeros is none.
  struct Axis {
    float x = 0, y = 0, z = 0;
  };
  struct Values {
    Vec2 position, scale{1, 1}, arrowPosition, arrowScale{2, 2};
    Axis rotation, arrowRotation;
    Color textColor = kBlack, boxColor = kWhite;
    int fontSize = 24;
  };

  CustomizableDialogueBox();

  void SetDialogueMessage(const std::string& message) { _text->SetText(message); }
  void SetDialogueBoxPosition(Vec2 position) { Set(values.position, position); }
  void SetDialogueBoxRotation(Axis axis) { Set(values.rotation, axis); }
  void SetDialogueBoxScale(Vec2 scale) { Set(values.scale, scale); }
  void SetArrowPosition(Vec2 position) { Set(values.arrowPosition, position); }
  void SetRotationOfArrow(Axis axis) { Set(values.arrowRotation, axis); }
  void SetArrowScale(Vec2 scale) { Set(values.arrowScale, scale); }
  void SetTextColor(Color color) { Set(values.textColor, color); }
  void SetColorOfBox(Color color) { Set(values.boxColor, color); }
  void SetFontSize(int size) { Set(values.fontSize, size); }
  void ChangeTheValues();

  Values values;
  bool ChangeValues = false;  // Set it after editing `values`, and the next frame applies them.

 private:
  void Update() override;

  template <class T>
  void Set(T& field, T value) {
    field = value;
    ChangeTheValues();
  }

  Ref<Box> _box, _arrow;
  Ref<Label> _text;
};
