/*
 * Builds the two win screens from shared pieces. AddCelebration makes a hidden full-screen node
 * with background and confetti and returns the column inside it; the other helpers append emblem,
 * text lines and buttons to that column, so the order of the calls is the order on screen. Each
 * builder collects the nodes that change later in a View and attaches the controller last, once
 * the View is filled.
 */
#include "engine/draw/ParticleEmitter.h"
#include "engine/scene/Layout.h"
#include "game/scene/PanelOrder.h"
#include "game/screen/UIManagerMorvath.h"
#include "game/win/WinAnimationMainScript.h"
#include "game/win/WinAnimationScript.h"
#include "game/win/WinPanel8Bid.h"
#include "ui/effects/PuchukEffect.h"
#include "ui/theme/Kit.h"

namespace {

constexpr Vec2 kButtonSize{250, 76};

ParticleStyle Confetti() {
  return {.sprites = {"effects/confetti", "effects/confetti", "effects/spark"},
          .colors = {Theme::kAccent, Theme::kGood, Theme::kBad, Color::Hex(0x6cc4ff), kWhite},
          .burst = 90,
          .size = 36,
          .speed = 760,
          .gravity = 520,
          .spin = 540};
}

// A hidden screen with its own sky and the blasts. The result is its column, which closes up around
// whatever is not shown.
Node& AddCelebration(Node& root, std::string name) {
  // The screen starts inactive, so the celebration waits until the controller switches it on.
  Node& screen = root.Add(std::move(name)).SetActive(false).Stretch().SetOrder(PanelOrder::kWin);
  Kit::Background(screen);
  screen.Attach<Touchable>();
  // The blast hangs from the screen and not from the column, whose layout would compete with the
  // positions that WinAnimationScript sets.
  Node& blast = screen.Add("PartyBlast").SetActive(false);
  blast.Attach<ParticleEmitter>(Confetti());
  screen.Attach<WinAnimationScript>(blast);
  Node& column = screen.Add("Column");
  column.Attach<Layout>(Layout::Column(18));
  return column;
}

void AddEmblem(Node& column, const Sprite& picture, float size) {
  Node& emblem = column.Add("Emblem", {}, {size, size});
  // Rays and glow reach beyond the emblem's own node: at size 240 they measure 720 and 480, while
  // the node in the column stays at 240.
  emblem.Add("Rays", {}, Vec2{size, size} * 3)
      .SetAlpha(0.5f)
      .Attach<Image>("effects/rays")
      .SetTint(Theme::kAccent);
  emblem.Add("Glow", {}, Vec2{size, size} * 2)
      .SetAlpha(0.5f)
      .Attach<Image>("effects/glow")
      .SetTint(Theme::kAccent);
  Node& image = emblem.Add("Picture").Stretch();
  image.Attach<Image>(picture);
  image.Attach<PuchukEffect>();
}

Label& AddLine(Node& column, std::string name, std::string text, TextStyle style) {
  return column.Add(std::move(name), {}, {900, style.size * 1.25f}).Attach<Label>(std::move(text), style);
}

Node& AddButtonRow(Node& column) {
  Node& row = column.Add("Buttons", {}, {0, kButtonSize.y + 20});
  row.Attach<Layout>(Layout::Row(28));
  return row;
}

void AddHomeButton(Node& row) {
  Button& home = Kit::TextButton(row.Add("Home", {}, kButtonSize), "Home", Kit::Tone::Gold, "icons/home");
  home.Listen(home.OnClick, [] { UIManagerMorvath::GetInstance().ExitConfirmButtonPressed(); });
}

void BuildWinOverlay(Node& root) {
  Node& column = AddCelebration(root, "WinPanel");
  AddEmblem(column, "badges/trophy", 240);
  AddLine(column, "Headline", "You Win!", Theme::Sized(Theme::kHeadline, 76));

  WinAnimationMainScript::View view;
  view.message = AddLine(column, "WinMessage", "Well played!", Theme::kTitle);
  // The pill is a node of its own in the View, so that SetCoinsWon can hide icon and amount
  // together and the column closes the gap.
  view.coinsPill = column.Add("CoinsWon", {}, {230, 66});
  view.coins = Kit::AmountPill(*view.coinsPill, "icons/coin");
  Node& row = AddButtonRow(column);
  view.result =
      Kit::TextButton(row.Add("ResultButton", {}, kButtonSize), "Result", Kit::Tone::Blue, "icons/chart");
  AddHomeButton(row);
  // The column's parent is the screen, so the controller's SetActive switches everything, blasts
  // included.
  column.Parent()->Attach<WinAnimationMainScript>(view);
}

void BuildEightBidPanel(Node& root) {
  Node& column = AddCelebration(root, "SingleGameWinPanel");
  AddEmblem(column, "badges/eight", 180);
  AddLine(column, "Headline", "You Win!", Theme::Sized(Theme::kHeadline, 64));
  AddLine(column, "WinMessage", "You bid eight and made it", Theme::Sized(Theme::kText, 30));

  WinPanel8Bid::View view;
  // All the seat tiles hang from this node; hiding it for a zero stake takes the headings away
  // along with the amounts.
  view.coinsPanel = column.Add("PlayerCoinsPanel", {}, {800, 196});
  for (int seat = 0; seat < kSeatCount; ++seat) {
    // Seats 0, 1, 2 and 3 land at x = -300, -100, 100 and 300. Tiles 180 wide leave gaps of 20 and
    // span 780 of the panel's 800.
    Node& tile = view.coinsPanel->Add("Seat", {(seat - 1.5f) * 200, 0}, {180, 196});
    tile.Attach<Box>(seat == kHumanSeat ? Theme::kChosen : Theme::kWell);
    view.headings[seat] = AddSeatHeading(tile, seat, {0, 42}, 82);
    view.coins[seat] =
        Kit::AmountPill(tile.Add("Coins_" + std::to_string(seat), {0, -62}, {152, 44}), "icons/coin");
  }
  AddHomeButton(AddButtonRow(column));
  column.Parent()->Attach<WinPanel8Bid>(view);
}

}  // namespace

void BuildWinPanels(Node& root) {
  BuildWinOverlay(root);
  BuildEightBidPanel(root);
}
