/*
 * Puts together the nodes of a dialogue box and hands them to DialogueBox as a View. The picture,
 * the message and the buttons stand in one column, and FitToMessage sizes the frame around it
 * whenever the box is arranged. Parts that a record does not use are hidden later by DialogueBox,
 * so all the buttons are made here.
 */
#include "engine/scene/Layout.h"
#include "ui/dialogue/DialogueBox.h"
#include "ui/theme/Kit.h"

namespace {

constexpr float kWidth = 680, kTopRoom = 64, kBottomRoom = 40;
constexpr float kMessageWidth = kWidth - 100, kShortestMessage = 70, kTallestMessage = 230;
constexpr Vec2 kButtonSize{250, 72};

// Makes the frame as tall as its picture, text and buttons need.
class FitToMessage : public Component {
 public:
  FitToMessage(Ref<Node> content, Ref<Label> message) : _content(content), _message(message) {}

 private:
  void Arrange() override {
    // Stores the new text and compares the old one with it, so the message is measured only after
    // a change. A preferred height of 100 gives 104; very short or long texts are held to 70 or
    // 230.
    if (std::exchange(_measured, _message->Text()) != _message->Text()) {
      const float height = std::clamp(_message->PreferredSize().y + 4, kShortestMessage, kTallestMessage);
      _message->GetNode().SetSize({kMessageWidth, height});
    }
    // Done at each arrangement, since buttons or a picture can change the content without a new
    // text. Content 200 high gives a frame of 304.
    GetNode().SetSize({kWidth, _content->Size().y + kTopRoom + kBottomRoom});
  }

  Ref<Node> _content;
  Ref<Label> _message;
  std::string _measured;
};

Image& AddPicture(Node& content) {
  Node& picture = content.Add("Image", {}, {140, 140});
  Image& image = picture.Attach<Image>();
  // A child of the picture, so that it is shown and hidden with it.
  picture.Add("Glow", {}, {250, 250}).Attach<Image>("effects/glow").SetTint(Theme::kAccent.WithAlpha(0.12f));
  return image;
}

}  // namespace

DialogueBox& BuildDialogueBox(Node& parent, std::string name, bool withImage) {
  using Kit::Tone;
  const Kit::Panel panel = Kit::PopUp(parent, std::move(name), {.size = {kWidth, 360}});
  panel.root.SetOrder(Theme::kDialogueOrder);
  Node& ribbon = panel.title.GetNode().Parent()->SetSize({460, 66});

  // An offset of -12 leaves the 64 units of room above the content and the 40 below.
  Node& content = panel.body.Add("Content", {0, (kBottomRoom - kTopRoom) / 2});
  content.Attach<Layout>(Layout::Column(22, true));
  Image* image = withImage ? &AddPicture(content) : nullptr;
  Label& message = content.Add("Message", {}, {kMessageWidth, kShortestMessage})
                       .Attach<Label>("", Theme::Sized(Theme::kParagraph, 28));
  Node& buttons = content.Add("Buttons");
  buttons.Attach<Layout>(Layout::Row(28, true));
  panel.body.Attach<FitToMessage>(content, message);

  Button& no = Kit::TextButton(buttons.Add("NegativeButton", {}, kButtonSize), "No", Tone::Blue);
  Button& yes = Kit::TextButton(buttons.Add("PositiveButton", {}, kButtonSize), "Yes");
  Button& ok = Kit::TextButton(buttons.Add("NeutralButton", {}, kButtonSize), "OK");
  Button& ad = Kit::TextButton(buttons.Add("RewardVideoButton", {}, {320, 72}), "", Tone::Green, "icons/ad");
  // The View is filled by position, so this order must follow its fields. The buttons share one
  // type, and a swap would still compile: `yes` comes before `no` here, though the row holds them
  // the other way round.
  return panel.root.Attach<DialogueBox>(
      DialogueBox::View{panel.tween, panel.title, message, image, panel.root.Find("Overlay")->Get<Box>(),
                        ribbon, buttons, yes, no, ok, ad, panel.body.Find("CloseButton")->Get<Button>()});
}
