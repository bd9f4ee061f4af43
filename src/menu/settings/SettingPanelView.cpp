/*
 * Builds two pop-ups under one parent: the settings, with switches, card choosers and links, and
 * the further settings, with notifications and privacy. One script on the first panel's root
 * answers the link buttons of both. The second panel is built before that script, which needs its
 * root in order to open it. Only the first root is returned to the caller.
 */
#include "ads/privacy/ApplovinAdPrivacySetting.h"
#include "core/push/ToggleNotification.h"
#include "engine/scene/Layout.h"
#include "menu/settings/CardDesignChooser.h"
#include "menu/settings/MainSceneSettingScript.h"
#include "ui/audio/AudioToggles.h"
#include "ui/theme/Kit.h"

namespace {

using Script = MainSceneSettingScript;

constexpr Vec2 kLinkSize{280, 68};

// The whole tile is the button, so a tap anywhere on it steps to the next design. The template
// argument decides whether the samples show faces or backs.
template <class Chooser>
void AddChooser(Node& node, std::string title) {
  node.Attach<Box>(Theme::kWell);
  node.Add("Title", {0, 98}).Attach<Label>(std::move(title), Theme::Sized(Theme::kText, 24));
  Node& cards = node.Add("Cards", {0, 2});
  // Spreads the samples as a fan: they stand at x -38, 0 and 38, the outer two 7 lower, turned by
  // 11, 0 and -11. They are added from back to front, the order in which the chooser counts them.
  for (const float side : {-1.f, 0.f, 1.f})
    cards.Add("Sample", {side * 38, -7 * side * side}, {90, 126}).SetRotation(-11 * side).Attach<Image>();
  node.Add("Hint", {0, -102}).Attach<Label>("Tap to change", Theme::kCaption);
  node.Attach<Chooser>(Kit::BareButton(node), cards);
}

void AddNotificationRow(Node& node, NotificationType_Enum topic, std::string title, const Sprite& icon) {
  Toggle& toggle = BuildSwitchRow(node, std::move(title), icon).toggle;
  auto& notification = node.Attach<ToggleNotification>(topic, toggle, nullptr, "", "");
  // The switch follows what the notification component reports, rather than being set here. The
  // capture refers to the toggle itself, not to the local name, so it holds after this function
  // returns for as long as the toggle exists.
  toggle.Listen(notification.OnShown, [&toggle](bool on) { toggle.SetOn(on); });
}

// The script is the listener, so `open` runs on it whichever panel holds the button.
void AddLink(Script& script, Node& node, std::string text, void (Script::*open)()) {
  script.Listen(Kit::TextButton(node, std::move(text), Kit::Tone::Blue).OnClick, open);
}

void FillMoreSettings(Node& body, Script& script) {
  const Vec2 rowSize{584, SwitchRow::kSize.y};
  body.Add("Heading", {0, 126}, {rowSize.x - 12, 30})
      .Attach<Label>("Notifications", Theme::Aligned(Theme::Sized(Theme::kCaption, 22), Align::Left));
  AddNotificationRow(body.Add("ToggleAlerts", {0, 66}, rowSize), NotificationType_Enum::alert, "Game alerts",
                     "🔔");
  AddNotificationRow(body.Add("ToggleOffers", {0, -20}, rowSize), NotificationType_Enum::offer, "Offers",
                     "🎁");

  // The ad button hides itself outside the consent region, and the row closes up.
  Node& links = body.Add("Links", {0, -132}, kLinkSize);
  links.Attach<Layout>(Layout::Row(24));
  AddLink(script, links.Add("BtnPrivacyPolicy", {}, kLinkSize), "Privacy Policy",
          &Script::OpenPrivacyPolicyUrl);
  BuildAdPrivacyButton(links);
}

}  // namespace

Node& BuildSettingPanel(Node& parent) {
  const Kit::Panel panel = Kit::PopUp(parent, "SettingPanel", {"Settings", {960, 490}, true, true});
  Node& body = panel.body;

  Node& switches = body.Add("Switches", {-246, 54});
  // The column places the rows, so each is added without a position of its own.
  switches.Attach<Layout>(Layout::Column(16));
  const Vec2 rowSize{396, 74};
  BuildSoundRow(switches.Add("ToggleSound", {}, rowSize));
  BuildMusicRow(switches.Add("ToggleMusic", {}, rowSize));
  BuildVibrationRow(switches.Add("ToggleVibration", {}, rowSize));
  AddChooser<CardFrontSelectionButtonScript>(body.Add("BtnCardFront", {83, 54}, {230, 254}), "Card Face");
  AddChooser<CardBackSelectionButtonScript>(body.Add("BtnCardBack", {329, 54}, {230, 254}), "Card Back");

  const Kit::Panel more = Kit::PopUp(parent, "MoreSettingPanel", {"More Settings", {660, 410}, true, true});
  // The script keeps the root of the further settings to open them later, and fills the version
  // label when it is enabled.
  auto& script = panel.root.Attach<Script>(
      body.Add("VersionText", {0, -206}).Attach<Label>("", Theme::kCaption), more.root);
  // These buttons are 280 wide and 304 apart, which leaves gaps of 24, the same as in the row of
  // the further settings.
  AddLink(script, body.Add("BtnAboutUs", {-304, -136}, kLinkSize), "About", &Script::OpenABoutUsPanel);
  AddLink(script, body.Add("BtnFeedback", {0, -136}, kLinkSize), "Feedback", &Script::OpenFeedbackSite);
  AddLink(script, body.Add("BtnMoreSetting", {304, -136}, kLinkSize), "More Settings",
          &Script::OpenMoreSettingPanel);
  FillMoreSettings(more.body, script);
  return panel.root;
}
