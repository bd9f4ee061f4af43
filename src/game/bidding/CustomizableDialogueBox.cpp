#include "game/bidding/CustomizableDialogueBox.h"

#include <numbers>

namespace {

// Seen flat, a half turn about z is a rotation, and one about an axis in the plane is a mirroring.
void Orient(Node& node, CustomizableDialogueBox::Axis axis, Vec2 scale) {
  if (axis.x == 0 && axis.y == 0) {
    node.SetScale(scale).SetRotation(axis.z == 0 ? 0 : 180);
    return;
  }
  const float fromVertical = std::atan2(-axis.x, axis.y) * 180 / std::numbers::pi_v<float>;
  node.SetScale({-scale.x, scale.y}).SetRotation(2 * fromVertical);
}

}  // namespace

CustomizableDialogueBox::CustomizableDialogueBox() {
  Node& node = GetNode();
  values.position = node.Position();
  values.arrowPosition = {0, -node.Size().y / 2};
  _box = node.Attach<Box>(BoxStyle{kWhite, 18});
  _arrow =
      node.Add("Arrow", {}, {10, 10}).Add("Tip").Stretch().SetRotation(45).Attach<Box>(BoxStyle{kWhite, 1});
  _text =
      node.Add("DialogueMessageText").Stretch(Insets::All(12)).Attach<Label>("", TextStyle{.wraps = true});
  ChangeTheValues();
}

void CustomizableDialogueBox::ChangeTheValues() {
  Orient(GetNode().SetPosition(values.position), values.rotation, values.scale);
  Orient(_text->GetNode(), values.rotation, {1, 1});  // A second half turn keeps the text readable.
  Orient(_arrow->GetNode().Parent()->SetPosition(values.arrowPosition), values.arrowRotation,
         values.arrowScale);
  _text->SetColor(values.textColor);
  _text->SetFontSize(values.fontSize);
  _box->SetTint(values.boxColor);
  _arrow->SetTint(values.boxColor);
}

void CustomizableDialogueBox::Update() {
  if (std::exchange(ChangeValues, false)) ChangeTheValues();
}
