/*
 * Builds the game's widgets by adding child nodes and components to a node from the caller.
 * Buttons start from BareButton, and the text and icon buttons get a face from AddFace that
 * restyles itself when they are enabled or disabled. Pop-ups and sheets share a hidden root with
 * an overlay, and a PanelWithTween drives them. Many measures are worked out once from the node's
 * current size, so size a node before dressing it.
 */
#include "ui/theme/Kit.h"

#include "engine/scene/Layout.h"
#include "ui/audio/ClickSoundScript.h"
#include "ui/panels/SafeAreaContainer.h"

namespace Kit {
namespace {

constexpr float kDisabledAlpha = 0.45f, kTextMargin = 14;
constexpr Gradient kDisabledGold{Color::Hex(0xdbe4f7), Theme::kMuted};  // Faded gold would turn muddy.

Gradient FillOf(Tone tone) {
  switch (tone) {
    case Tone::Gold: return Theme::kGold;
    case Tone::Green: return Theme::kGreen;
    case Tone::Red: return Theme::kRed;
    default: return Theme::kBlue;
  }
}

Color InkOf(Tone tone) { return tone == Tone::Gold ? Theme::kOnGold : kWhite; }

// The game's own glyphs are white and take the ink; coins, gems and emoji keep their colours.
Image& AddIcon(Node& parent, const Sprite& icon, Tone tone, float size) {
  Image& image = parent.Add("Icon", {}, {size, size}).Attach<Image>(icon);
  // Coins and gems are matched by prefix, so names that continue after "icons/coin" also keep
  // their colours, while "icons/xp" must match exactly.
  const bool isGlyph = icon.starts_with("icons/") && !icon.starts_with("icons/coin") &&
                       !icon.starts_with("icons/gem") && icon != "icons/xp";
  if (isGlyph) image.SetTint(InkOf(tone));
  return image;
}

// Keeps a button's icon and text together in its middle, whatever the text becomes.
class IconBesideText : public Component {
 public:
  IconBesideText(Ref<Node> icon, Ref<Label> text) : _icon(icon), _text(text) {}

 private:
  void Arrange() override {
    // The lead is the icon's width plus a gap of 0.3 of it, or zero while the icon is hidden,
    // which centres the text alone.
    const float lead = _icon->IsActiveSelf() ? _icon->Size().x * 1.3f : 0;
    const float room = GetNode().Size().x - lead - 2 * kTextMargin;
    // On a very narrow button the room can fall below 1 or even be negative; the inner max keeps
    // the upper bound from dropping under the lower one, which std::clamp does not allow.
    const float width = std::clamp(_text->PreferredSize().x, 1.f, std::max(1.f, room));
    // Example: an icon 40 wide gives a lead of 52, and with text 100 wide the row is 152. The
    // icon's centre lands at -56 and the text's at 26, so together they span -76 to 76.
    _icon->SetPosition({(_icon->Size().x - lead - width) / 2, 0});
    _text->GetNode().SetPosition({lead / 2, 0}).SetSize({width, GetNode().Size().y});
  }

  Ref<Node> _icon;
  Ref<Label> _text;
};

// The fading has its own layer, so that the button's alpha stays free for its feature to animate.
Node& AddFace(Button& button, Tone tone) {
  Node& node = button.GetNode();
  const Vec2 size = node.Size();
  const float shortSide = std::min(size.x, size.y);
  // Small buttons get an invisible border up to the least touch size: one 48 units high gains 8 on
  // each side, and one of 64 or more gains none.
  button.touchMargin = std::max(0.f, (Theme::kTouchSize - shortSide) / 2);

  Node& face = node.Add("Face").Stretch();
  const Color rim = kWhite.WithAlpha(tone == Tone::Blue ? 0.28f : 0.4f);
  const BoxStyle enabled{
      FillOf(tone), shortSide * 0.34f, {rim, rim.WithAlpha(0.12f)}, 1.5f, Theme::kSoftShadow};
  BoxStyle disabled = enabled;
  if (tone == Tone::Gold) disabled.fill = kDisabledGold;
  // The two styles are captured by value because they are locals of this function, while the
  // listener outlives it. The box is captured by reference and belongs to the button's own child.
  button.Listen(button.OnInteractableChanged, [&box = face.Attach<Box>(enabled), enabled, disabled](bool on) {
    box.SetStyle(on ? enabled : disabled);
    box.GetNode().SetAlpha(on ? 1 : kDisabledAlpha);
  });
  return face;
}

Node& AddOverlay(Node& root) {
  Node& overlay = root.Add("Overlay").Stretch();
  overlay.Attach<Box>(BoxStyle{Theme::kOverlay});
  return overlay;
}

Node& AddPanelRoot(Node& parent, std::string name) {
  // The root is hidden before anything is attached to it, so the panel does not start opening
  // before its builder has set the animation fields.
  return parent.Add(std::move(name)).SetActive(false).Stretch().SetOrder(Theme::kPanelOrder);
}

Label& AddRibbon(Node& body, const std::string& title) {
  // The width is a guess from the title's length in bytes: 10 give 280, raised to 380, and 20 give
  // 470, which a body 600 wide cuts to 460. It is fixed here, so a title set later does not widen
  // the ribbon, nor show one hidden for an empty title.
  const float width = std::clamp(title.size() * 19.f + 90, 380.f, std::max(380.f, body.Size().x - 140));
  Node& ribbon = body.Add("Ribbon", {0, -2}, {width, 66}).SetAnchor(Anchor::Top).SetActive(!title.empty());
  ribbon.Attach<Box>(BoxStyle{Theme::kGold, 22, {}, 0, Theme::kSoftShadow});
  return ribbon.Add("Title")
      .Stretch({24, 0, 24, 0})
      .Attach<Label>(title, Theme::Colored(Theme::kTitle, Theme::kOnGold));
}

}  // namespace

void Background(Node& parent) {
  Node& sky = parent.Add("Background").Stretch().SetOrder(-100);
  sky.Attach<Box>(BoxStyle{{Theme::kNightLight, Theme::kNightDeep, true}});
  sky.Attach<Image>("patterns/suits", Image::Fit::Tile);
}

// The container stretches its node as soon as it is constructed, so the node needs no size here.
Node& SafeArea(Node& parent) { return parent.Add("SafeArea").Attach<SafeAreaContainer>().GetNode(); }

Button& BareButton(Node& node) {
  Button& button = node.Attach<Button>();
  node.Attach<ClickSoundScript>();
  return button;
}

Button& TextButton(Node& node, std::string text, Tone tone, const Sprite& icon) {
  Button& button = BareButton(node);
  Node& face = AddFace(button, tone);
  const float height = node.Size().y;
  // The text takes half the button's height, up to 30: a height of 48 gives 24, and 72 gives 30.
  const TextStyle style{.size = std::min(30.f, height * 0.5f),
                        .color = InkOf(tone),
                        .shadow = tone == Tone::Gold ? kClear : kBlack.WithAlpha(0.25f)};
  Label& label = face.Add("Text").Attach<Label>(std::move(text), style);
  if (icon.empty()) {
    label.GetNode().Stretch({kTextMargin, 0, kTextMargin, 0});
  } else {
    // With an icon the label is not stretched; IconBesideText sets its place and width instead.
    face.Attach<IconBesideText>(AddIcon(face, icon, tone, height * 0.52f).GetNode(), label);
  }
  return button;
}

Button& IconButton(Node& node, const Sprite& icon, Tone tone) {
  Button& button = BareButton(node);
  AddIcon(AddFace(button, tone), icon, tone, std::min(node.Size().x, node.Size().y) * 0.6f);
  return button;
}

Button& CloseButton(Node& parent) {
  Node& node = parent.Add("CloseButton", {-14, -14}, {58, 58}).SetAnchor(Anchor::TopRight).SetOrder(1);
  node.Attach<Box>(BoxStyle{Theme::kRed, Theme::kRound, kWhite, 3, Theme::kSoftShadow});
  AddIcon(node, "icons/close", Tone::Red, 34);
  Button& button = BareButton(node);
  // The button skips AddFace, so its margin is set by hand: 58 plus 8 on both sides makes 74,
  // above the least touch size. For the same reason it does not fade when disabled.
  button.touchMargin = 8;
  return button;
}

// There must be a label somewhere under the button's node, as TextButton makes one; IconButton
// does not.
Label& LabelOf(const Component& button) { return *button.GetNode().GetInChildren<Label>(); }

Label& AmountPill(Node& node, const Sprite& icon, std::string text) {
  const float height = node.Size().y;
  node.Attach<Box>(Theme::kPill);
  // The icon is a square 4 units smaller than the pill is high, centred in its round end. At a
  // height of 40 it is 36 wide and ends at 38, and the text starts at 42.
  node.Add("Icon", {height / 2, 0}, {height - 4, height - 4}).SetAnchor(Anchor::Left).Attach<Image>(icon);
  return node.Add("Text")
      .Stretch({height + 2, 0, height / 3, 0})
      .Attach<Label>(std::move(text), Theme::Sized(Theme::kText, height * 0.54f));
}

Image& Portrait(Node& node, const Sprite& picture, Color ring, Color disc) {
  // Only the width is read, so the node should be square. The ring is a 22nd of it but at least 3,
  // which applies below 66 units.
  const float size = node.Size().x;
  node.Attach<Box>(BoxStyle{disc, Theme::kRound, ring, std::max(3.f, size / 22), Theme::kSoftShadow});
  return node.Add("Picture").Stretch(Insets::All(size * 0.19f)).Attach<Image>(picture);
}

Node& Dot(Node& parent) {
  Node& dot = parent.Add("Dot", {-4, -4}, {24, 24}).SetAnchor(Anchor::TopRight).SetOrder(1);
  dot.Attach<Box>(BoxStyle{Color::Hex(0xff4757), Theme::kRound, kWhite, 2});
  return dot;
}

Box& ProgressBar(Node& node, Gradient fill) {
  node.Attach<Box>(Theme::kTrack);
  return node.Add("Bar").Stretch().Attach<Box>(BoxStyle{fill, Theme::kRound});
}

Slider& ValueSlider(Node& node) {
  Box& bar = ProgressBar(node.Add("Track", {}, {0, 16}).StretchX());
  Node& handle = node.Add("Handle", {}, {38, 38});
  handle.Attach<Box>(BoxStyle{Theme::kGold, Theme::kRound, kWhite, 2, Theme::kSoftShadow});
  Slider& slider = node.Attach<Slider>(bar, handle);
  // The margin is at least half the 38-unit handle, and more on a low node: a height of 20 gives
  // 22.
  slider.touchMargin = std::max(19.f, (Theme::kTouchSize - node.Size().y) / 2);
  return slider;
}

TextField& InputField(Node& node, std::size_t maxCharacters) {
  Box& well = node.Attach<Box>(Theme::kWell);
  Label& label = node.Add("Text").Stretch({18, 0, 18, 0}).Attach<Label>("", Theme::kText);
  TextField& field = node.Attach<TextField>(label, maxCharacters);
  // The highlight lasts from focus to the end of editing; both listeners restyle the box on this
  // same node.
  field.Listen(field.OnFocused, [&well] { well.SetStyle(Theme::kChosen); });
  field.Listen(field.OnEndEdit, [&well] { well.SetStyle(Theme::kWell); });
  return field;
}

ScrollView& ScrollList(Node& node, int columns, Vec2 spacing) {
  ScrollView& view = node.Attach<ScrollView>(ScrollView::Axis::Vertical);
  // The layout sits on the content node, not on the view, so it arranges the items that are added
  // there.
  view.Content().Attach<Layout>(Layout::Rule{columns, spacing, true, 14});
  return view;
}

Panel PopUp(Node& parent, std::string name, const PanelLook& look) {
  Node& root = AddPanelRoot(parent, std::move(name));
  Node& overlay = AddOverlay(root);
  Node& body = root.Add("Body", {0, -12}, look.size);
  body.Attach<Box>(Theme::kPanel);
  // The frame takes its own touches; otherwise a tap beside its buttons could reach the overlay
  // behind and close the panel.
  body.Attach<Touchable>();
  Label& title = AddRibbon(body, look.title);

  auto& tween = root.Attach<PanelWithTween>(body, overlay);
  tween.openingEase = Ease::OutBack;
  // It opens with the default popUp and closes by shrinking; as it has an overlay, the closing
  // takes half the animation time.
  tween.closeAnimation = AnimationAction::popIn;
  tween.CanCloseWithOverlayPanel = look.closesWithOverlay;
  if (look.closeButton) tween.SetCloseButton(CloseButton(body));
  return {root, body, title, tween};
}

// It gets no close button, and its overlay does not close it by default, so the feature has to
// close it or enable a way to do so.
PanelWithTween& Sheet(Node& parent, std::string name) {
  Node& root = AddPanelRoot(parent, std::move(name));
  Node& overlay = AddOverlay(root);
  auto& tween = root.Attach<PanelWithTween>(root.Add("Body").Stretch(), overlay);
  tween.openAnimation = tween.closeAnimation = AnimationAction::fadeInOut;
  return tween;
}

}  // namespace Kit
