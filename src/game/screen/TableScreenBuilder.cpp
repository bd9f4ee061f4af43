/*
 * Builds the fixed screen around the table: the top bar, the notices, the ad's frame and the exit
 * confirmation. The builders put their references into one View, which BuildTableScreen passes to
 * UIManagerMorvath once it is filled. The exit buttons are made before that manager exists, so
 * their handlers look it up only when pressed.
 */
#include "ads/AdsController.h"
#include "core/state/TavrinConstants.h"
#include "game/scene/PanelOrder.h"
#include "game/screen/GameSceneExitPanelScript.h"
#include "game/screen/UIManagerMorvath.h"
#include "game/screen/WindowsHandlerMorvath.h"
#include "platform/Prefs.h"
#include "ui/theme/Kit.h"
#include "ui/widgets/ButtonAdvance.h"

namespace {

using View = UIManagerMorvath::View;

void BuildTopBar(Node& root, View& view) {
  Node& bar = Kit::SafeArea(root).Add("TopPanel").Stretch();
  const auto add = [&](const char* name, float x, Vec2 size) -> Node& {
    // The x is the centre of each item: the two buttons span 18 to 78 and 90 to 150, and the
    // round's pill spans 166 to 322.
    return bar.Add(name, {x, -46}, size).SetAnchor(Anchor::TopLeft);
  };
  view.topPanel = bar;
  view.settingsButton = Kit::IconButton(add("SettingsButton", 48, {60, 60}), "icons/menu");
  view.handViewButton = Kit::IconButton(add("HandViewButton", 120, {60, 60}), "icons/chart");
  Node& round = add("Round", 244, {156, 46});
  round.Attach<Box>(Theme::kPill);
  view.roundText =
      round.Add("RoundNumberText", {}, {136, 46}).Attach<Label>("", Theme::Sized(Theme::kText, 24));
}

// A message in the middle of the table that leaves the hand in view.
Label& BuildNotice(Node& panel, const Sprite& picture, std::string text) {
  panel.SetActive(false).Stretch().SetOrder(PanelOrder::kNotice);
  Node& card = panel.Add("Notice", {0, 30}, {450, 140});
  card.Attach<Box>(Theme::kPanel);
  card.Add("Picture", {-154, 0}, {92, 84}).Attach<Image>(picture);
  return card.Add("Message", {54, 0}, {296, 76})
      .Attach<Label>(std::move(text), Theme::Sized(Theme::kParagraph, 26));
}

void BuildNotices(Node& root, View& view) {
  view.redistributePanel = root.Add("RedistributePanel");
  // The text stays empty here because it is set later through the label kept in the view. The
  // loading notice below has a fixed text, so its label isn't kept.
  view.redistributeText = BuildNotice(*view.redistributePanel, "logo", "");
  view.loadingPanel = root.Add("PanelLoadingSavedGame");
  view.loadingPanel->Attach<Box>(BoxStyle{Theme::kOverlay.WithAlpha(0.45f)});
  BuildNotice(*view.loadingPanel, "logo", "Welcome back!\nResuming your game...");
  // BuildNotice has stretched both panels, so the Touchable spans the whole screen and not just
  // the card.
  for (Ref<Node> panel : {view.redistributePanel, view.loadingPanel}) panel->Attach<Touchable>();
}

PanelWithTween& BuildExitPanel(Node& root) {
  const Kit::Panel panel = Kit::PopUp(root, "ExitPanel", {"Leave the Table", {600, 272}, true, true});
  panel.root.SetOrder(PanelOrder::kExit);
  panel.tween.IgnorePanelController = true;

  // It starts at the smaller height, and GameSceneExitPanelScript resizes it. The lines hang from
  // its top and the buttons stand on its bottom, so growing it opens room between them.
  Node& holder = panel.body.Add("ButtonHolder", {0, -14}, {540, ChangeHeightOfThePanel::MinimumPanelHeight});
  holder.Add("Question", {0, -40}, {520, 50})
      .SetAnchor(Anchor::Top)
      .Attach<Label>("Do you want to leave this game?", Theme::Sized(Theme::kText, 30));
  // The line spans 83 to 133 below the top. The buttons reach 48 + 36 = 84 above the bottom, so at
  // height 192 they begin at 108 and would overlap it; at 252 they begin at 168 and leave it free.
  // That is why the script hides it at the smaller height.
  Node& coinLine = holder.Add("CoinLoss", {0, -108}, {330, 50}).SetAnchor(Anchor::Top);
  Label& unsaved = holder.Add("UnsavedProgress", {}, {520, GameSceneExitPanelScript::MostUnsavedLineHeight})
                       .SetAnchor(Anchor::Top)
                       .Attach<Label>("", Theme::Sized({.color = Theme::kBad, .wraps = true}, 24));
  panel.root.Attach<GameSceneExitPanelScript>(holder, coinLine, Kit::AmountPill(coinLine, "icons/coin"),
                                              unsaved);

  const auto addButton = [&](const char* name, float x, const char* text, Kit::Tone tone) -> Button& {
    return Kit::TextButton(holder.Add(name, {x, 48}, {230, 72}).SetAnchor(Anchor::Bottom), text, tone);
  };
  const auto stay = [] { UIManagerMorvath::GetInstance().ShowExitPanel(false); };
  panel.tween.Listen(addButton("ExitConfirmButton", -130, "Leave", Kit::Tone::Red).OnClick,
                     [] { UIManagerMorvath::GetInstance().ExitConfirmButtonPressed(); });
  panel.tween.Listen(addButton("ExitCancelButton", 130, "Stay", Kit::Tone::Gold).OnClick, stay);
  // Dismissing the panel counts as staying, so it takes the same way through the manager as the
  // Stay button.
  panel.tween.Listen(panel.tween.OnDismissed, stay);
  return panel.tween;
}

void BuildRecBannerPanel(Node& root, View& view) {
  // The extra 96 leaves a border of 48 on each side of the ad.
  const Kit::Panel panel =
      Kit::PopUp(root, "RecBannerPanel", {"", AdsController::kRecBannerSize + Vec2{96, 96}, false});
  panel.tween.openAnimation = AnimationAction::fadeInOut;
  panel.tween.CanCloseWithEscapeButton = false;
  // The ad lies on the centre of the screen, where its frame must be too.
  const Vec2 offset = panel.body.Position();
  // An inset on one side moves the centre by half its size, hence the doubling: a body that lies
  // 14 off the centre needs an inset of 28.
  panel.root.Stretch({0, 2 * offset.y, 0, 0});
  view.recBannerPanel = panel.root;
  view.recBannerCloseButton = Kit::CloseButton(panel.body);
  view.recBannerCloseButton->GetNode().Attach<ButtonAdvance>();
}

// For developers: steps through the card designs, which show from the next card that is turned.
void BuildCardDesignTester(Node& root) {
  Node& panel = root.Add("PanelCustomCardPref", {100, -150}).SetAnchor(Anchor::TopLeft);
  const auto add = [&](const char* key, float y, const char* text, int designs) {
    Button& button = Kit::TextButton(panel.Add(key, {0, y}, {160, 44}), text, Kit::Tone::Blue);
    // With 4 designs, 2 leads to 3 and 3 back to 0. A stored 9 is first reduced to 1 and so gives
    // 2; reducing before adding also keeps the sum from overflowing.
    button.Listen(button.OnClick,
                  [key, designs] { Prefs::SetInt(key, (Prefs::GetInt(key) % designs + 1) % designs); });
  };
  add(TavrinConstants::Key::KEY_FROMT_CARD_NUM, 40, "Next face", 2);
  add(TavrinConstants::Key::KEY_BACK_CARD_NUM, -12, "Next back", 4);
}

}  // namespace

void BuildTableScreen(Node& root) {
  View view;
  BuildTopBar(root, view);
  BuildNotices(root, view);
  BuildRecBannerPanel(root, view);
  view.exitPanel = BuildExitPanel(root);
  // The tester needs an ads controller in test mode; without a controller it is left out.
  if (const auto* ads = AdsController::GetInstance(); ads && ads->IsTestMode) BuildCardDesignTester(root);

  Node& screen = root.Add("TableScreen");
  screen.Attach<UIManagerMorvath>(view);
  screen.Attach<WindowsHandlerMorvath>();
}
