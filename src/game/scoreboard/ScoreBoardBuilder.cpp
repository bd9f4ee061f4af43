/*
 * Builds the nodes of the score board on a fixed grid, with seven rows stepping down and one
 * column for each seat. The cells start hidden and are handed to the sheet, which fills and shows
 * them. The sheet, the message, the overlay and the buttons then go to the controller, which
 * switches each of them on and off by itself.
 */
#include <fmt/core.h>

#include "game/scene/PanelOrder.h"
#include "game/scoreboard/MorvathHandValueCalculator.h"
#include "game/scoreboard/RoundCompleteController.h"
#include "game/scoreboard/ScoreSheet.h"
#include "ui/effects/PuchukEffect.h"
#include "ui/theme/Kit.h"

namespace {

constexpr Vec2 kBoardSize{860, 610};
constexpr float kRowWidth = 800, kRowStep = 45, kCaptionX = -318;
constexpr float kHeadingY = 216, kFirstRowY = 122, kFooterY = -208;
constexpr TextStyle kTotal{.size = 28, .color = Color::Hex(0xffeb04)};
// In the sheet's row order, where the totals stand among the rounds: index 4 is the running total,
// 5 the last round and 6 the final. It has to change together with the row constants of
// ScoreSheet.
constexpr std::array<const char*, ScoreSheet::kRowCount> kCaptions{"Round 1", "Round 2", "Round 3", "Round 4",
                                                                   "Total",   "Round 5", "Final"};

// Seat 0 is at -160, seat 1 at -2, and so on. The step of 158 leaves a gap of 10 beside the
// human's strip, which is 148 wide.
float ColumnX(int seat) { return -160 + seat * 158.f; }
// Row 0 is at 122 and row 6 at 122 - 6 * 45 = -148, which leaves 60 down to the footer at -208.
float RowY(int row) { return kFirstRowY - row * kRowStep; }

void AddCaption(Node& parent, std::string text, float y, Color color) {
  const TextStyle style{.size = 22, .color = color, .align = Align::Left};
  parent.Add("Caption", {kCaptionX, y}, {124, 0}).Attach<Label>(std::move(text), style);
}

void AddRows(Node& body) {
  for (int row = 0; row < ScoreSheet::kRowCount; ++row) {
    const bool total = ScoreSheet::IsTotalRow(row);
    const BoxStyle band =
        total ? BoxStyle{Theme::kNightDeep.WithAlpha(0.7f), 14, Theme::kAccent.WithAlpha(0.45f), 1.5f}
              : BoxStyle{Theme::kNightDeep.WithAlpha(0.28f), 14};
    body.Add("Row", {0, RowY(row)}, {kRowWidth, kRowStep - 5}).Attach<Box>(band);
    AddCaption(body, kCaptions[row], RowY(row), total ? Theme::kAccent : Theme::kMuted);
  }
}

ScoreSheet::Cell AddCell(Node& body, int seat, int row) {
  const bool total = ScoreSheet::IsTotalRow(row);
  Node& cell = body.Add("Cell", {ColumnX(seat), RowY(row)}).SetActive(false);
  // As a child of the cell the marker vanishes with it; within a visible cell WriteRow switches it
  // on for negative round scores only.
  Node& marker = cell.Add("NegativeMarker", {}, {92, 32});
  marker.Attach<Box>(BoxStyle{Theme::kCardRed.WithAlpha(0.4f), Theme::kRound, Theme::kBad, 2});
  if (total) cell.Attach<PuchukEffect>();
  Node& text = cell.Add(fmt::format("Score_{}_{}", row, seat), {}, {130, 0});
  return {cell, marker, text.Attach<Label>("", total ? kTotal : Theme::kText)};
}

ScoreSheet::Column AddColumn(Node& body, Node& coinRow, int seat) {
  ScoreSheet::Column column;
  const float x = ColumnX(seat);
  column.heading = AddSeatHeading(body, seat, {x, kHeadingY}, 72);
  for (int row = 0; row < ScoreSheet::kRowCount; ++row) column.cells[row] = AddCell(body, seat, row);

  Node& badge = body.Add(fmt::format("Badge_{}", seat), {x + 50, kHeadingY - 2}, {45, 54});
  column.badge = badge.Attach<Image>();
  badge.Attach<PuchukEffect>();
  // The pill hangs on the shared coin row and not on the body, so that the sheet can hide the
  // coins of all seats with one switch.
  column.coins = Kit::AmountPill(coinRow.Add(fmt::format("Coins_{}", seat), {x, 0}, {144, 44}), "icons/coin");
  return column;
}

ScoreSheet& AddSheet(Node& body) {
  // Centred at 42 and 438 high, the strip runs from 261 down to -177. That takes in the portrait,
  // whose top is at 216 + 36 = 252, and the last row, whose band ends at -148 - 20 = -168.
  Node& ownColumn = body.Add("OwnColumn", {ColumnX(kHumanSeat), 42}, {148, 438});
  ownColumn.Attach<Box>(BoxStyle{{kWhite.WithAlpha(0.13f), kWhite.WithAlpha(0.06f)}, 20});
  body.Add("Emblem", {kCaptionX - 4, kHeadingY - 10}, {116, 104}).Attach<Image>("logo");
  AddRows(body);

  Node& coinRow = body.Add("CoinRow", {0, kFooterY});
  AddCaption(coinRow, "Coins", 0, Theme::kMuted);
  PerSeat<ScoreSheet::Column> columns;
  for (int seat = 0; seat < kSeatCount; ++seat) columns[seat] = AddColumn(body, coinRow, seat);
  // It shares the footer with the coin row, so only one of the two may be visible; ShowRoundsLeft
  // sees to that.
  Node& roundsLeft = body.Add("RoundsLeft", {0, kFooterY});
  return body.Attach<ScoreSheet>(columns, coinRow,
                                 roundsLeft.Attach<Label>("", Theme::Colored(Theme::kText, Theme::kMuted)));
}

// Resume, Next Round and Home all get this same place, which works because the controller shows at
// most one of them at a time.
Button& AddAction(Node& body, std::string name, std::string text, const Sprite& icon) {
  Node& node = body.Add(std::move(name), {0, 16}, {280, 72}).SetAnchor(Anchor::Bottom);
  return Kit::TextButton(node, std::move(text), Kit::Tone::Gold, icon);
}

RoundCompleteController& AddMessage(Node& parent) {
  Node& message = parent.Add("PanelRoundComplete", {0, 20}).SetActive(false);
  message.Add("Rays", {}, {400, 400}).SetAlpha(0.55f).Attach<Image>("effects/rays").SetTint(Theme::kAccent);
  message.Add("Banner", {}, {520, 108}).Attach<Box>(Theme::kPanel);
  // The sign mirrors the outer stars: -1 gives x = -62 and a turn of 18, 1 gives 62 and -18. Side
  // 0 is the larger, upright star in the middle.
  for (int side : {-1, 1, 0}) {
    const float size = side == 0 ? 72 : 50;
    Node& star = message.Add("Star", {side * 62.f, side == 0 ? 74.f : 62.f}, {size, size});
    star.SetRotation(side * -18.f).Attach<Image>("⭐");
  }
  message.Add("Message", {0, -4}, {470, 0}).Attach<Label>("Round Complete", Theme::kHeadline);
  return message.Attach<RoundCompleteController>();
}

}  // namespace

void BuildScoreBoard(Node& root) {
  Node& board = root.Add("ScoreBoard").Stretch().SetOrder(PanelOrder::kScoreBoard);
  // IsOpen reads the active state of this node, so it must start inactive, or OpenHandViewPanel
  // would return at once.
  Node& overlay = board.Add("Overlay").Stretch().SetActive(false);
  overlay.Attach<Box>(BoxStyle{Theme::kOverlay});
  overlay.Attach<Touchable>();

  // The board has its own dimming, which begins with the message.
  Kit::Panel panel = Kit::PopUp(board, "HandViewPanel", {"Score Board", kBoardSize, false});
  panel.tween.IgnorePanelController = true;
  panel.root.Find("Overlay")->SetActive(false);
  panel.root.SetPosition({0, 14});

  Button& close = Kit::CloseButton(panel.body);
  close.GetNode().SetName("HandViewCloseBtn");
  board.Attach<MorvathHandValueCalculator>(MorvathHandValueCalculator::View{
      .overlay = overlay,
      .panel = panel.root,
      .sheet = AddSheet(panel.body),
      .message = AddMessage(board),
      .resume = AddAction(panel.body, "Resume", "Resume", "icons/play"),
      .nextRound = AddAction(panel.body, "NextRound", "Next Round", "icons/next"),
      .home = AddAction(panel.body, "Home", "Home", "icons/home"),
      .close = close,
  });
}
