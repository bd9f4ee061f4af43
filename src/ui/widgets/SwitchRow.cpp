/*
 * Builds a row whose whole node is the toggle, while the switch on its right is a view that only
 * listens to it. A change of value puts the knob in place at once, and a click then slides it
 * there from the opposite side. The slide is seen only if a tap raises OnValueChanged before
 * OnClick, with the toggle already flipped.
 */
#include "ui/widgets/SwitchRow.h"

#include "ui/audio/ClickSoundScript.h"
#include "ui/theme/Theme.h"

namespace {

constexpr Vec2 kTrackSize{84, 44};
constexpr float kKnobSize = 34, kKnobReach = 20, kSlideSeconds = 0.14f;

// The knob slides after a tap; a state that the code sets is simply there.
class SwitchView : public Component {
 public:
  explicit SwitchView(Toggle& toggle) : _lit(GetNode().Add("Lit").Stretch()), _knob(GetNode().Add("Knob")) {
    GetNode().Attach<Box>(BoxStyle{Theme::kNightDeep, Theme::kRound, Theme::kHairline, 1.5f});
    _lit->Attach<Box>(BoxStyle{Theme::kGreen, Theme::kRound});
    _knob->SetSize({kKnobSize, kKnobSize});
    _knob->Attach<Box>(BoxStyle{kWhite, Theme::kRound, {}, 0, {kBlack.WithAlpha(0.35f), 4, {0, -1}}});
    Show(0);
    Listen(toggle.OnValueChanged, [this](bool on) {
      // A slide still running would go on writing its own positions over the new state.
      _sliding.Stop();
      Show(on);
    });
    Listen(toggle.OnClick, [this, &toggle] { Slide(toggle.IsOn()); });
  }

 private:
  void Slide(bool on) {
    // Runs from 1 to 0 when switched off and from 0 to 1 when switched on; on real time, it also
    // moves while the game is paused.
    _sliding = Tween().Value(!on, on, kSlideSeconds, [this](float share) { Show(share); }).OnRealTime();
  }

  // 0 is off and 1 is on; 0.5 puts the knob in the middle, with the track half lit.
  void Show(float share) {
    _lit->SetAlpha(share);
    _knob->SetPosition({Lerp(-kKnobReach, kKnobReach, share), 0});
    _knob->Get<Box>()->SetTint(Lerp(Theme::kMuted, kWhite, share));
  }

  Ref<Node> _lit, _knob;
  Running _sliding;
};

}  // namespace

SwitchRow BuildSwitchRow(Node& node, std::string title, const Sprite& icon) {
  node.Attach<Box>(Theme::kWell);
  auto& toggle = node.Attach<Toggle>();
  auto& click = node.Attach<ClickSoundScript>();
  click.EnablePuchuk = false;

  auto& image = node.Add("Icon", {42, 0}, {38, 38}).SetAnchor(Anchor::Left).Attach<Image>(icon);
  node.Add("Text")
      .Stretch({78, 6, 112, 6})
      .Attach<Label>(std::move(title), Theme::Aligned(Theme::kText, Align::Left));
  node.Add("Switch", {-60, 0}, kTrackSize).SetAnchor(Anchor::Right).Attach<SwitchView>(toggle);
  return {toggle, image, click};
}
