#include "menu/settings/InfoPanelScript.h"
#include "ui/theme/Kit.h"

Node& BuildInfoPanel(Node& parent) {
  const Kit::Panel panel = Kit::PopUp(parent, "AboutPanel", {"About", {820, 430}, true, true});
  panel.body.Add("Logo", {-196, 70}, {270, 190}).Attach<Image>("logo");
  panel.body.Add("Name", {-196, -56}).Attach<Label>("Morvath", Theme::kHeadline);
  panel.body.Add("Motto", {-196, -130}, {330, 70})
      .Attach<Label>("Bid boldly, take your tricks and climb from table to table.",
                     TextStyle{.size = 22, .color = Theme::kMuted, .wraps = true});

  auto& script = panel.root.Attach<InfoPanelScript>();
  const auto add = [&](std::string name, float y, std::string text, void (InfoPanelScript::*open)()) {
    Node& node = panel.body.Add(std::move(name), {194, y}, {330, 72});
    script.Listen(Kit::TextButton(node, std::move(text), Kit::Tone::Blue).OnClick, open);
  };
  add("BtnPolicy", 84, "Privacy Policy", &InfoPanelScript::OpenPolicy);
  add("BtnWebsite", -12, "Our Website", &InfoPanelScript::OpenCompanyLink);
  add("BtnLicences", -108, "Licences", &InfoPanelScript::OpenOSLicense);
  return panel.root;
}
