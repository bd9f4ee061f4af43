/*
 * Lays out the settings pop-up row by row and gathers its controls into the view that
 * SettingsMorvath listens to. The switch rows are not part of that view: each carries its own
 * option component, which works its toggle.
 */
#include <fmt/core.h>

#include "game/scene/PanelOrder.h"
#include "game/settings/SettingsMorvath.h"
#include "game/touch/PlayOptions.h"
#include "ui/theme/Kit.h"
#include "ui/widgets/SwitchRow.h"

namespace {

constexpr Vec2 kRowSize{540, SwitchRow::kSize.y};

// An icon and a title, set as on a switch row.
void AddRowTitle(Node& row, std::string title, const Sprite& icon, float y) {
  row.Attach<Box>(Theme::kWell);
  // The icon ends at 42 + 19 = 61, clear of the title that starts at 78. On the right, 120 stays
  // free for a value or picture; the trump image reaches 60 + 29 = 89 inward.
  row.Add("Icon", {42, y}, {38, 38}).SetAnchor(Anchor::Left).Attach<Image>(icon);
  row.Add("Title", {0, y})
      .StretchX(78, 120)
      .Attach<Label>(std::move(title), Theme::Aligned(Theme::kText, Align::Left));
}

Slider& AddSpeedRow(Node& row) {
  AddRowTitle(row, "Game Speed", "icons/clock", 26);
  Label& value = row.Add("SpeedValue", {-58, 26}).SetAnchor(Anchor::Right).Attach<Label>("", Theme::kAmount);
  Slider& slider = Kit::ValueSlider(row.Add("GameSpeed", {0, -26}, {kRowSize.x - 80, 40}));
  // The label starts empty and is filled by the slider's change event, so 1.5 reads "1.5×". The
  // label does the listening itself, since the callback holds a reference to it.
  value.Listen(slider.OnValueChanged,
               [&value](float speed) { value.SetText(fmt::format("{:.1f}×", speed)); });
  return slider;
}

template <class Option>
void AddOption(Node& row, std::string title, const Sprite& icon) {
  // BuildSwitchRow fills the row and returns its parts; the option component is then attached to
  // the same row with the toggle it needs.
  row.Attach<Option>(BuildSwitchRow(row, std::move(title), icon).toggle);
}

}  // namespace

void BuildTableSettings(Node& root) {
  Node& holder = root.Add("TableSettings").Stretch().SetOrder(PanelOrder::kSettings);
  Kit::Panel panel = Kit::PopUp(holder, "SettingPanel", {"Settings", {620, 570}, false});
  panel.tween.IgnorePanelController = true;
  Node& body = panel.body;

  SettingsMorvath::View view{.panel = panel.tween, .close = Kit::CloseButton(body)};
  view.speed = AddSpeedRow(body.Add("SpeedRow", {0, 164}, {kRowSize.x, 120}));
  AddOption<ToggleTouchToThrow>(body.Add("TouchToThrow", {0, 56}, kRowSize), "Touch to Throw", "icons/next");
  AddOption<ToggleAutoPlay>(body.Add("AutoPlay", {0, -28}, kRowSize), "Auto Play", "icons/play");

  Node& trump = body.Add("TrumpButton", {0, -112}, kRowSize);
  AddRowTitle(trump, "Trump Picture", "icons/star", 0);
  // The whole row is the button, so a press on the title or the picture also changes the choice.
  view.trump = Kit::BareButton(trump);
  view.trumpImage = trump.Add("TrumpImage", {-60, 0}, {58, 58}).SetAnchor(Anchor::Right).Attach<Image>();

  // Centred at -140 and 140, the two buttons leave a gap of 20 and together span 540, the width of
  // the rows.
  constexpr Vec2 kButtonSize{260, 72};
  view.home = Kit::TextButton(body.Add("HomeButton", {-140, -214}, kButtonSize), "Home", Kit::Tone::Blue,
                              "icons/home");
  view.newGame = Kit::TextButton(body.Add("NewGameButton", {140, -214}, kButtonSize), "New Game",
                                 Kit::Tone::Green, "icons/refresh");
  // Attached last, because the constructor listens to the view's controls at once.
  holder.Attach<SettingsMorvath>(view);
}
