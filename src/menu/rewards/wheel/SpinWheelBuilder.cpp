/*
 * Builds the node trees of the wheel and its panel and hands the parts to their controllers. The
 * builders fill a View step by step, and the controller is attached last, once its View is
 * complete. Texts and visibility are mostly left to SpinManager, which sets them when it
 * refreshes. The blocking overlay sits on the panel's root and not in its body, so it can cover
 * the whole panel.
 */
#include "menu/rewards/wheel/PickerWheel.h"
#include "menu/rewards/wheel/SpinManager.h"
#include "menu/rewards/wheel/WheelFace.h"
#include "ui/effects/LightChain.h"
#include "ui/theme/Kit.h"
#include "ui/widgets/ButtonCanvas.h"

namespace {

constexpr float kWheelSize = 496, kRimWidth = 34;
constexpr int kBulbs = 24;

// A square box with fully rounded corners. The node is returned so that callers can place it and
// nest further parts in it.
Node& AddDisc(Node& parent, std::string name, float size, Gradient fill, Gradient border, float borderWidth,
              Shadow shadow = {}) {
  Node& disc = parent.Add(std::move(name), {}, {size, size});
  disc.Attach<Box>(BoxStyle{fill, Theme::kRound, border, borderWidth, shadow});
  return disc;
}

// Spreads the bulbs evenly over the middle of the rim. With 24 bulbs they stand 15 degrees apart,
// at a radius of (496 - 34) / 2 = 231, halfway between the rim's edges at 214 and 248.
std::vector<Vec2> BulbSpots() {
  std::vector<Vec2> spots;
  for (int i = 0; i < kBulbs; ++i)
    spots.push_back(Vec2{0, (kWheelSize - kRimWidth) / 2}.Rotated(360.f * i / kBulbs));
  return spots;
}

void AddPrizeArt(Node& side) {
  side.Add("Glow", {0, 150}, {260, 200})
      .Attach<Image>("effects/glow", Image::Fit::Stretch)
      .SetTint(Theme::kAccent.WithAlpha(0.45f));
  side.Add("Gems", {56, 138}, {100, 100}).Attach<Image>("icons/gem_heap");
  side.Add("Coins", {-34, 150}, {132, 132}).Attach<Image>("icons/coin_multiple");
}

// Both buttons take the same place, which works because SpinManager never shows them together.
void AddSpinButtons(Node& side, SpinManager::View& view) {
  constexpr Vec2 kPosition{0, -92}, kSize{300, 84};
  Node& free = side.Add("FreeSpinButton", kPosition, kSize);
  Kit::TextButton(free, "Free Spin");
  view.FreeSpinButton = free.Attach<ButtonCanvas>();

  Node& withAd = side.Add("SpinWithAdsButton", kPosition, kSize);
  Kit::TextButton(withAd, "Spin", Kit::Tone::Green, "icons/ad");
  view.SpinWithAdsButton = withAd.Attach<ButtonCanvas>();
  // A child of the ad button, so the counter appears and disappears with it.
  Node& badge = AddDisc(withAd, "Badge", 44, Theme::kGold, kWhite, 2, Theme::kSoftShadow);
  view.AdCounter = badge.SetAnchor(Anchor::TopRight)
                       .SetPosition({-8, -6})
                       .Add("AdCounter")
                       .Stretch(Insets::All(5))
                       .Attach<Label>("", Theme::Colored(Theme::kText, Theme::kOnGold));
}

void AddCountDown(Node& side, SpinManager::View& view) {
  Node& pill = side.Add("FreeSpinTimerPanel", {0, -190}, {300, 52});
  pill.Attach<Box>(Theme::kPill);
  pill.Add("Icon", {30, 0}, {30, 30})
      .SetAnchor(Anchor::Left)
      .Attach<Image>("icons/clock")
      .SetTint(Theme::kAccent);
  // SpinManager attaches the free-spin countdown to this very node, so hiding or showing the pill
  // also disables or enables the timer.
  view.FreeSpinTimerPanel = pill;
  view.FreeSpinTimerText = pill.Add("FreeSpinTimerText")
                               .Stretch({60, 0, 12, 0})
                               .Attach<Label>("", TextStyle{.size = 24, .align = Align::Left});
}

}  // namespace

// Only the face turns. The lights, hub and pointer are its siblings under the wheel, so they stay
// still during a spin. They could not be children of the face in any case, since WheelFace
// destroys its children whenever new pieces are shown.
PickerWheel& BuildPickerWheel(Node& parent, Vec2 position) {
  constexpr float kFace = kWheelSize - 2 * kRimWidth;
  constexpr Gradient kRim{Color::Hex(0x9c1f30), Color::Hex(0x56101e)};
  Node& wheel = AddDisc(parent, "SpinWheel", kWheelSize, kRim, Theme::kGold, 5, Theme::kDeepShadow);
  // The face is 496 - 68 = 428 across, so the bed shows 4 units beyond it all round.
  AddDisc(wheel, "Bed", kFace + 8, Theme::kNight, Theme::kGold, 6);

  PickerWheel::View view;
  view.wheelCircle = wheel.Add("WheelCircle", {}, {kFace, kFace}).Attach<WheelFace>();
  view.lights = wheel.Add("Lights").Attach<LightChain>(BulbSpots(), 14);
  AddDisc(wheel, "Hub", 84, kRim, Theme::kGold, 7, Theme::kSoftShadow)
      .Add("Emblem", {}, {42, 42})
      .Attach<Image>("icons/spade")
      .SetTint(Theme::kAccent);
  // The node marks the pivot, 8 units inside the top edge, and the picture hangs 12 below it. A
  // flick turns the node, so the picture swings about that point and not about its own centre.
  view.pointer = wheel.Add("Pointer", {0, kWheelSize / 2 - 8});
  view.pointer->Add("Picture", {0, -12}, {64, 80}).Attach<Image>("wheel/pointer");
  // PickerWheel copies the View, so parts filled in after this call would not reach it.
  return wheel.SetPosition(position).Attach<PickerWheel>(view);
}

SpinManager& BuildSpinWheelPanel(Node& parent) {
  const auto panel = Kit::PopUp(parent, "PanelSpinWheel", {.title = "Lucky Wheel", .size = {1000, 600}});
  SpinManager::View view;
  view.LuckyWheelPanel = panel.tween;
  view.CloseLuckyWheelPanelBtn = panel.body.Find("CloseButton");
  view.SpinWheel = BuildPickerWheel(panel.body, {-200, -24});

  Node& side = panel.body.Add("Side", {276, -14});
  AddPrizeArt(side);
  view.Hint = side.Add("Hint", {0, 18}, {320, 110}).Attach<Label>("", Theme::Sized(Theme::kParagraph, 28));
  AddSpinButtons(side, view);
  AddCountDown(side, view);

  // Has to start inactive: SpinManager takes an active overlay for a spin in progress and would
  // hide both spin buttons.
  Node& blocker = panel.root.Add("OverlayToShowWhenSpinning").Stretch().SetActive(false);
  blocker.Attach<Box>(BoxStyle{Theme::kNightDeep.WithAlpha(0.1f)});
  blocker.Attach<Touchable>();
  view.OverlayToShowWhenSpinning = blocker;
  // The constructor already uses the buttons and the timer panel from the View, so this must come
  // after the calls that fill them.
  return panel.root.Attach<SpinManager>(view);
}
