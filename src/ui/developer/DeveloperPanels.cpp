/*
 * Builds the test panels and a column of buttons that open and close them. Each Build function
 * makes a pop-up, fills it, attaches the component that runs it and returns its root, which
 * AddOpener ties to a button. The components get their widgets through their constructors, so the
 * widgets are made first.
 */
#include "ui/developer/DeveloperPanels.h"

#include "core/Settings.h"
#include "engine/scene/Layout.h"
#include "ui/audio/ClickSoundScript.h"
#include "ui/developer/AudioSlider.h"
#include "ui/developer/CustomCardFetcher.h"
#include "ui/developer/HapticCheckPanel.h"
#include "ui/theme/Kit.h"

namespace {

using Kit::Tone;

constexpr Vec2 kSquare{Theme::kTouchSize, Theme::kTouchSize};

// Its own click or tick would blur what is being tried out.
Button& Quiet(Button& button) {
  // The button must carry a ClickSoundScript, as the result of the lookup is used directly.
  auto& click = *button.GetNode().Get<ClickSoundScript>();
  click.DontPlayClickSound = true;
  click.GiveHapticVibration = false;
  return button;
}

void BuildAudioRow(Node& list, const AudioData& sound) {
  Node& row = list.Add(std::string(sound.Name), {}, {800, 80});
  row.Attach<Box>(Theme::kWell);
  auto& name =
      row.Add("Name", {-265, 14}, {230, 34}).Attach<Label>("", Theme::Aligned(Theme::kText, Align::Left));
  auto& volume = row.Add("Volume", {-265, -18}, {230, 26})
                     .Attach<Label>("", Theme::Aligned(Theme::kCaption, Align::Left));
  auto& slider = Kit::ValueSlider(row.Add("AudioVolumeSlider", {20, 0}, {290, 44}));
  auto& play = Kit::IconButton(row.Add("PlayButton", {236, 0}, kSquare), "icons/play", Tone::Green);
  auto& stop = Kit::TextButton(row.Add("StopButton", {334, 0}, {112, 64}), "Stop", Tone::Blue);
  // Attached last, because it takes the finished widgets; SetData then fills the two labels, which
  // were made blank.
  row.Attach<AudioSlider>(name, slider, volume, Quiet(play), Quiet(stop)).SetData(sound);
}

Node& BuildAudioPanel(Node& parent) {
  const Kit::Panel panel = Kit::PopUp(parent, "AudioSliderPanel", {"Sounds", {880, 590}});
  auto& list = Kit::ScrollList(panel.body.Add("Sounds").Stretch({24, 64, 24, 28}), 1, {0, 10});
  // The rows come from the table, so a sound added there gets its row without a change here.
  for (const AudioData& sound : SoundTable()) BuildAudioRow(list.Content(), sound);
  return panel.root;
}

Node& BuildHapticPanel(Node& parent) {
  const Kit::Panel panel = Kit::PopUp(parent, "HapticPanel", {"Vibrations", {800, 470}});
  Node& grid = panel.body.Add("HaptiSelector", {0, 36});
  grid.Attach<Layout>(Layout::Grid(3, {16, 16}));
  std::vector<Ref<Button>> choices;
  // The order matters: HapticCheckPanel turns the position of a choice in this list back into a
  // preset.
  for (int i = 0; i < Haptics::kPresetCount; ++i) {
    const std::string name(Haptics::NameOf(static_cast<Haptics::Preset>(i)));
    choices.push_back(Quiet(Kit::TextButton(grid.Add(name, {}, {230, 68}), name, Tone::Blue)));
  }
  // Starts on the first choice, which matches the preset of value 0 that HapticCheckPanel holds
  // before a click, so Play and the marker agree from the start. This needs at least one preset.
  Node& marker = choices.front()->GetNode().Add("Marker").Stretch(Insets::All(-5));
  marker.Attach<Box>(BoxStyle{kClear, 28, Theme::kAccent, 3});
  auto& play = Kit::TextButton(panel.body.Add("PlayHapticEffectBtn", {0, -160}, {240, 72}), "Play");
  panel.root.Attach<HapticCheckPanel>(choices, marker, Quiet(play));
  return panel.root;
}

Node& BuildCardPanel(Node& parent) {
  const Kit::Panel panel = Kit::PopUp(parent, "WindowCustomCard", {"Custom card", {540, 470}});
  Node& card = panel.body.Add("Card", {0, 36}, {164, 230});
  card.Attach<Box>(BoxStyle{kWhite, 16, {}, 0, Theme::kSoftShadow});
  auto& rank = card.Add("TxtCardNum", {0, 54}, {140, 90}).Attach<Label>("", TextStyle{72, Theme::kCardInk});
  auto& suit = card.Add("ImgSuite", {0, -50}, {84, 84}).Attach<Image>();
  auto& fetcher = panel.root.Attach<CustomCardFetcher>(suit, rank);

  // The step decides the side and the icon as well as the direction: -1 puts a minus at x = -150,
  // and 1 puts a plus at x = 150. The click handler outlives this call, so it keeps its own copies
  // of `turn` and `step`; `fetcher` refers to the attached component, not to a local object.
  const auto addStepper = [&](const char* name, float y, int step, void (CustomCardFetcher::*turn)(int)) {
    auto& button = Kit::IconButton(panel.body.Add(name, {step * 150.f, y}, kSquare),
                                   step > 0 ? "icons/plus" : "icons/minus");
    fetcher.Listen(button.OnClick, [&fetcher, turn, step] { (fetcher.*turn)(step); });
  };
  addStepper("BtnNumMinus", 90, -1, &CustomCardFetcher::StepNumber);
  addStepper("BtnNumPlus", 90, 1, &CustomCardFetcher::StepNumber);
  addStepper("BtnSuiteMinus", -14, -1, &CustomCardFetcher::StepSuite);
  addStepper("BtnSuitePlus", -14, 1, &CustomCardFetcher::StepSuite);
  Kit::TextButton(panel.body.Add("BtnFetch", {0, -160}, {240, 72}), "Fetch");
  return panel.root;
}

void AddOpener(Node& bar, std::string name, const Sprite& icon, Ref<Node> panel) {
  auto& button = Kit::IconButton(bar.Add(std::move(name), {}, kSquare), icon, Tone::Red);
  // The state is read at each click, so the button still works as a toggle after the panel has
  // been closed in some other way.
  button.Listen(button.OnClick, [panel] { panel->SetActive(!panel->IsActiveSelf()); });
}

}  // namespace

void BuildDeveloperPanels(Node& parent) {
  // Comes before anything is built, so that outside test mode neither the panels nor their buttons
  // exist.
  if (!Settings::Get().testMode) return;
  Node& bar = Kit::SafeArea(parent).Add("DeveloperButtons", {40, 116}).SetAnchor(Anchor::BottomLeft);
  bar.Attach<Layout>(Layout::Column(8));
  // The panel goes under `parent` and only its button under the bar, so the column lays out
  // nothing but buttons.
  AddOpener(bar, "OpenAudioSlider", "icons/sound_on", BuildAudioPanel(parent));
  AddOpener(bar, "ToggleHapticEffectPanelBtn", "icons/vibration_on", BuildHapticPanel(parent));
  AddOpener(bar, "BtnCustomCardToggle", "icons/spade", BuildCardPanel(parent));
}
