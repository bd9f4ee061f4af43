#include "menu/settings/LicencesView.h"

#include "core/storage/Json.h"
#include "core/storage/Record.h"
#include "ui/theme/Kit.h"

namespace {

constexpr float kTextWidth = 840;
constexpr TextStyle kBody{.size = 20, .color = Theme::kMuted, .align = Align::Left, .wraps = true};

struct Licence {
  std::string name, licence, copyright;
  std::vector<std::string> text;
  RECORD_FIELDS(name, licence, copyright, text)
};

// Reads and measures the texts only when the panel is first opened.
class LicenceList : public Component {
  void Awake() override {
    for (const auto& entry : Json::LoadAsset<std::vector<Licence>>("data/licences.json")) {
      AddParagraph(entry.name, Theme::Aligned(Theme::kAmount, Align::Left));
      AddParagraph(entry.licence + '\n' + entry.copyright, Theme::Colored(kBody, kWhite));
      for (const auto& paragraph : entry.text) AddParagraph(paragraph, kBody);
      GetNode().Add("Gap", {}, {kTextWidth, 8});
    }
  }

  void AddParagraph(std::string text, TextStyle style) {
    // The node starts without a height, because that of the wrapped text is known only once the
    // label has its text, style and width. The node is then resized to fit, with 2 to spare.
    Node& node = GetNode().Add("Paragraph", {}, {kTextWidth, 0});
    node.SetSize({kTextWidth, node.Attach<Label>(std::move(text), style).PreferredSize().y + 2});
  }
};

}  // namespace

Node& BuildLicencesPanel(Node& parent) {
  const Kit::Panel panel = Kit::PopUp(parent, "OSPanel", {"Open-Source Licences", {980, 580}, true, true});
  Node& well = panel.body.Add("Well").Stretch({36, 58, 36, 32});
  well.Attach<Box>(Theme::kWell);
  // The list goes on the scroll area's content, so the paragraphs it adds to its own node are what
  // scrolls.
  Kit::ScrollList(well.Add("Licences").Stretch(Insets::All(6)), 1, {0, 12}).Content().Attach<LicenceList>();
  return panel.root;
}
