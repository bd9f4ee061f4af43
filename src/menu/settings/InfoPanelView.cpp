/*
 * Builds the about pop-up, with the logo, name and motto on the left and a column of link buttons
 * on the right. The script sits on the panel's root, and each button's click is bound to one of
 * its methods.
 */
#include "menu/settings/InfoPanelScript.h"
#include "ui/theme/Kit.h"

Node& BuildInfoPanel(Node& parent) {
  const Kit::Panel panel = Kit::PopUp(parent, "AboutPanel", {"About", {960, 490}, true, true});
  panel.body.Add("Logo", {-210, 76}, {310, 220}).Attach<Image>("logo");
  panel.body.Add("Name", {-210, -68}).Attach<Label>("Morvath", Theme::kHeadline);
  panel.body.Add("Motto", {-210, -146}, {330, 70})
      .Attach<Label>("Bid boldly, take your tricks and climb from table to table.",
                     TextStyle{.size = 22, .color = Theme::kMuted, .wraps = true});

  auto& script = panel.root.Attach<InfoPanelScript>();
  // Taking the handler as a pointer to a member lets one helper serve all the buttons. Their
  // centres lie 106 apart, which leaves 30 between buttons 76 high.
  const auto add = [&](std::string name, float y, std::string text, void (InfoPanelScript::*open)()) {
    Node& node = panel.body.Add(std::move(name), {216, y}, {360, 76});
    script.Listen(Kit::TextButton(node, std::move(text), Kit::Tone::Blue).OnClick, open);
  };
  add("BtnPolicy", 94, "Privacy Policy", &InfoPanelScript::OpenPolicy);
  add("BtnWebsite", -12, "Our Website", &InfoPanelScript::OpenCompanyLink);
  add("BtnLicences", -118, "Licences", &InfoPanelScript::OpenOSLicense);
  return panel.root;
}
