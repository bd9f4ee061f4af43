/*
 * Builds the profile panel and the avatar panel, which have the same size. The profile has an
 * identity column on the left, a two by two grid of statistics beside it and a name editor as a
 * pop-up of its own. The helpers record the widgets in a View, and the script is attached once
 * that is filled. The avatar panel needs no script here, as it only holds the picker.
 */
#include "menu/profile/ProfilePanelScript.h"
#include "player/PlayerViews.h"
#include "ui/theme/Kit.h"

namespace {

constexpr std::size_t kMaxNameLength = 20;
constexpr Vec2 kPanelSize{1020, 490};  // The avatars cover the profile exactly.

// The texts line up with the 256 wide track, which runs from -128 to 128: the title covers -128 to
// 60 and the percentage 64 to 128, so the two do not overlap. Widening one means narrowing the
// other.
ProgressIndicator& AddStatistic(Node& node) {
  node.Attach<Box>(Theme::kWell);
  const auto add = [&](std::string name, Vec2 position, float width, TextStyle style, Align align) -> Label& {
    return node.Add(std::move(name), position, {width, 40}).Attach<Label>("", Theme::Aligned(style, align));
  };
  auto& bar = node.Attach<ProgressIndicator>(Kit::ProgressBar(node.Add("Track", {0, 14}, {256, 16})));
  bar.ProgressTitleText = add("Title", {-34, 56}, 188, Theme::Sized(Theme::kText, 22), Align::Left);
  bar.ProgressInPercentText = add("Percent", {96, 56}, 64, Theme::Sized(Theme::kAmount, 22), Align::Right);
  bar.CurrentValueText = add("Current", {-66, -26}, 124, Theme::kTitle, Align::Left);
  bar.CurrentValueLabelText = add("CurrentLabel", {-66, -60}, 124, Theme::kCaption, Align::Left);
  bar.TotalValueText = add("Total", {66, -26}, 124, Theme::kTitle, Align::Right);
  bar.TotalValueLabelText = add("TotalLabel", {66, -60}, 124, Theme::kCaption, Align::Right);
  return bar;
}

void AddIdentity(Node& column, ProfilePanelScript::View& view) {
  Node& avatar = column.Add("ProfileAvatarEditButton", {0, 96}, {172, 172});
  BuildPlayerAvatar(avatar);
  Node& pencil = avatar.Add("Pencil", {62, -62}, {52, 52});
  pencil.Attach<Box>(BoxStyle{Theme::kGreen, Theme::kRound, kWhite, 3, Theme::kSoftShadow});
  pencil.Add("Icon", {}, {28, 28}).Attach<Image>("icons/edit");
  // The whole avatar is the button; the pencil is only a sign that it can be changed.
  view.ProfileAvatarEditButton = Kit::BareButton(avatar);

  Node& name = column.Add("NameEditButton", {0, -52}, {270, 64});
  name.Attach<Box>(Theme::kWell);
  // The wide margin keeps a long name clear of the pencil icon at the right end.
  BuildPlayerName(name.Add("ProfileName").Stretch({16, 6, 54, 6}));
  name.Add("Icon", {-32, 0}, {28, 28})
      .SetAnchor(Anchor::Right)
      .Attach<Image>("icons/edit")
      .SetTint(Theme::kAccent);
  view.NameEditButton = Kit::BareButton(name);

  BuildXpBar(column.Add("XpBar", {0, -130}, {270, 48}));
  column.Add("XpIcon", {-118, -172}, {34, 34}).Attach<Image>("icons/xp");
  BuildPlayerStat(column.Add("Xp", {-4, -172}, {180, 30}), EPlayerStats::xp,
                  Theme::Aligned(Theme::Sized(Theme::kCaption, 22), Align::Left));
}

// The editor is a child of the profile panel's root, so it goes away with that panel.
void AddNameEditor(Node& parent, ProfilePanelScript::View& view) {
  const Kit::Panel panel = Kit::PopUp(parent, "NameEditPanel", {"Your Name", {620, 290}});
  TextField& input =
      Kit::InputField(panel.body.Add("UserNameInputField", {-40, 32}, {440, 72}), kMaxNameLength);
  Button& clear = Kit::IconButton(panel.body.Add("BtnClearName", {228, 32}, {64, 64}), "icons/close");
  // The field itself does the listening, as the lambda holds a reference to it. Clearing returns
  // the focus, so typing can go on at once.
  input.Listen(clear.OnClick, [&input] {
    input.SetText("");
    input.Focus();
  });
  view.NameEditPanel = panel.tween;
  view.UserNameInputField = input;
  view.NameEditDoneButton =
      Kit::TextButton(panel.body.Add("NameEditDoneButton", {0, -72}, {240, 72}), "Done");
}

}  // namespace

Node& BuildProfilePanel(Node& parent) {
  const Kit::Panel panel = Kit::PopUp(parent, "ProfilePanel", {"Profile", kPanelSize, true, true});
  ProfilePanelScript::View view;
  AddIdentity(panel.body.Add("Identity", {-322, -12}), view);
  // i % 2 gives the column and the whole-number division i / 2 the row: 0 lands at (0, 82), 1 at
  // (312, 82), 2 at (0, -114) and 3 at (312, -114). With tiles of 296 by 180 this leaves a gap of
  // 16 both ways.
  for (int i = 0; i < 4; ++i)
    view.ProgressIndicatorList[i] = AddStatistic(
        panel.body.Add("Statistic_" + std::to_string(i), {i % 2 * 312.f, 82 - i / 2 * 196.f}, {296, 180}));
  AddNameEditor(panel.root, view);
  // Attached last, because the constructor listens to buttons that both helpers above have to
  // supply.
  panel.root.Attach<ProfilePanelScript>(view);
  return panel.root;
}

Node& BuildAvatarPanel(Node& parent) {
  const Kit::Panel panel = Kit::PopUp(parent, "AvatarPanel", {"Choose an Avatar", kPanelSize, true, true});
  BuildAvatarPicker(panel.body.Add("Avatars", {0, -16}, kAvatarPickerSize));
  return panel.root;
}
