#include "game/cards/TableLayout.h"
#include "game/touch/TouchHandlerMorvath.h"
#include "ui/theme/Theme.h"

namespace {

// A hand that shows the drag, over and over.
class PointingHand : public Component {
  void OnEnable() override {
    GetNode().SetPosition({0, -30}).SetAlpha(0);
    Tween()
        .FadeTo(1, 0.2f)
        .Then()
        .MoveYTo(90, 0.8f)
        .With(Ease::InOutSine)
        .Then()
        .FadeTo(0, 0.3f)
        .Loop()
        .WhileActive();
  }
};

// It lies on the human's throw spot, which is empty for as long as the banner shows.
QuesselNotification& BuildBanner(Node& world) {
  Node& banner = world.Add("TurnBanner", {0, -1.9f}).SetUnit(TableLayout::kCanvasUnit).SetActive(false);
  Node& pill = banner.Add("Pill", {}, {276, 46});
  pill.Attach<Box>(Theme::kGoldPill);
  const TextStyle style{.size = 24, .color = Theme::kOnGold};
  return banner.Attach<QuesselNotification>(pill.Add("TurnText", {}, {250, 46}).Attach<Label>("", style));
}

Node& BuildHint(Node& world) {
  Node& hint = world.Add("HandAnim").SetUnit(TableLayout::kCanvasUnit).SetOrder(TableLayout::kEffectOrder);
  Node& hand = hint.SetActive(false).Add("Hand", {}, {84, 84});
  hand.Attach<Image>("👆");
  hand.Attach<PointingHand>();
  return hint;
}

}  // namespace

void BuildTouchControls(Node& world) {
  QuesselNotification& banner = BuildBanner(world);
  world.Attach<TouchHandlerMorvath>(banner, BuildHint(world));
}
