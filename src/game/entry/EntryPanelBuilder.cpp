/*
 * Builds the hidden entry screen and hands its widgets to GameEntryController. The prize amounts
 * start as empty labels, which Greet fills in before it shows the screen. The View is collected
 * along the way and the controller attached last, because its constructor subscribes to the three
 * buttons and needs them to exist.
 */
#include "core/state/TavrinConstants.h"
#include "engine/scene/Layout.h"
#include "game/entry/GameEntryController.h"
#include "game/scene/PanelOrder.h"
#include "player/PlayerViews.h"
#include "ui/theme/Kit.h"

namespace {

struct Prize {
  const char *name, *title, *condition, *picture;
  float x;
  BoxStyle style;
};

// The returned label is the empty amount line; its node takes prize.name, while the tile's other
// nodes have fixed names.
Label& AddPrize(Node& parent, const Prize& prize) {
  Node& tile = parent.Add("Prize", {prize.x, 0}, {290, 250});
  tile.Attach<Box>(prize.style);
  tile.Add("Title", {0, 94}).Attach<Label>(prize.title, Theme::Sized(Theme::kTitle, 30));
  tile.Add("Picture", {0, 20}, {116, 100}).Attach<Image>(prize.picture);
  tile.Add("Condition", {0, -98}, {260, 0}).Attach<Label>(prize.condition, Theme::kCaption);
  return tile.Add(prize.name, {0, -58}, {250, 0}).Attach<Label>("", Theme::Sized(Theme::kHeadline, 42));
}

Button& AddTopBar(Node& screen) {
  Node& bar = Kit::SafeArea(screen);
  const auto addCounter = [&bar](const char* name, float x, Vec2 size, ECurrency currency) {
    BuildCurrencyCounter(bar.Add(name, {x, -48}, size).SetAnchor(Anchor::TopRight), currency);
  };
  addCounter("EntryCoins", -280, kCoinCounterSize, ECurrency::coin);
  addCounter("EntryGems", -96, kGemCounterSize, ECurrency::gem);
  return Kit::IconButton(bar.Add("BtnBack", {54, -52}, {66, 66}).SetAnchor(Anchor::TopLeft), "icons/back");
}

}  // namespace

void BuildEntryPanel(Node& root) {
  Node& screen = root.Add("PanelEntryOptions").SetActive(false).Stretch().SetOrder(PanelOrder::kEntry);
  Kit::Background(screen);
  screen.Attach<Touchable>();

  // The fee's line is 48 high and the column's gap 24, which makes the difference of 72 between
  // 530 and 458.
  const float height = TavrinConstants::GemsPerGame > 0 ? 530 : 458;  // With or without the fee's line.
  Kit::Panel panel = Kit::PopUp(screen, "Entry", {"Ready to play?", {720, height}, false});
  panel.tween.IgnorePanelController = true;
  // The screen has its own background and is shown and hidden as a whole, so the pop-up inside
  // stays active and its overlay is off.
  panel.root.SetActive(true).SetPosition({0, -14}).Find("Overlay")->SetActive(false);
  Node& column = panel.body.Add("Column", {0, -14});
  column.Attach<Layout>(Layout::Column(24));

  GameEntryController::View view;
  view.back = AddTopBar(screen);
  Node& prizes = column.Add("Prizes", {}, {620, 250});
  // Tiles of 290 centred at -160 and 160 span -305 to -15 and 15 to 305, which leaves the same gap
  // of 30 as between the buttons below.
  view.win = AddPrize(
      prizes, {"TxtWinAmt", "Win", "Finish in first place", "icons/coin_small_heap", -160, Theme::kWell});
  view.doubleWin = AddPrize(prizes, {"TxtDoubleWinAmt", "Double Win", "Win with 20+ points",
                                     "icons/coin_multiple", 160, Theme::kChosen});

  view.fee = column.Add("Fee", {}, {300, 48});
  view.fee->Add("Caption", {-72, 0}).Attach<Label>("Entry fee", Theme::Colored(Theme::kText, Theme::kMuted));
  view.gems = Kit::AmountPill(view.fee->Add("GemsPerGame", {66, 0}, {124, 48}), "icons/gem");
  view.gems->GetNode().SetName("TxtGemsPerGame");

  Node& buttons = column.Add("Buttons", {}, {620, 76});
  buttons.Attach<Layout>(Layout::Row(30));
  view.startWithAd = Kit::TextButton(buttons.Add("BtnStartWithAd", {}, {290, 76}), "Free Entry",
                                     Kit::Tone::Green, "icons/ad");
  view.start = Kit::TextButton(buttons.Add("BtnStart", {}, {290, 76}), "Start");
  screen.Attach<GameEntryController>(view);
}
