/*
 * Builds the nodes for the table's emoji and wires them to their controllers: a button on each
 * seat, a pop-up picker with a scrolling grid, and the node in the world where emoji play. The
 * seat buttons talk only to the hub, which shows or hides them and is told which seat was tapped.
 * The picker is handed its parts in a View, along with BuildTile for making tiles and a callback
 * that fits the panel to their number.
 */
#include "game/cards/TableLayout.h"
#include "game/emoji/EmojiController.h"
#include "game/emoji/EmojiListController.h"
#include "game/emoji/EmojiPlayController.h"
#include "game/seats/PlayersManagerMorvath.h"
#include "ui/theme/Kit.h"
#include "ui/widgets/LoadingAnimation.h"

namespace {

constexpr int kColumns = 4, kMostRows = 3;
constexpr Vec2 kTile{126, 130};
constexpr float kGap = 14, kWidth = 630, kHead = 104, kFoot = 16;

// The whole portrait takes the tap; the smile lies on the side that the tally leaves free.
void BuildSeatButton(const PlayerMorvath& player) {
  // Hidden at first; the hub's EmojiCanBePlayed event, heard below, decides when it appears.
  Node& node =
      player.GetNode().Add("EmojiButton_" + std::to_string(player.Id), {}, {100, 100}).SetActive(false);
  Node& mark = node.Add("Mark", {player.Badge().Position().x > 0 ? -38.f : 38.f, 30}, {36, 36});
  mark.Attach<Box>(BoxStyle{Theme::kBlue, Theme::kRound, kWhite, 2, Theme::kSoftShadow});
  mark.Add("Icon", {}, {26, 26}).Attach<Image>("icons/smile").SetTint(Theme::kAccent);

  Button& button = Kit::BareButton(node);
  button.touchMargin = 8;
  button.Listen(button.OnClick, [seat = player.Id] { EmojiController::GetInstance().OpenEmojiPanel(seat); });
  button.Listen(EmojiController::GetInstance().EmojiCanBePlayed, [&node](bool can) { node.SetActive(can); });
}

EmojiItemView& BuildTile(Node& container) {
  Node& tile = container.Add("Tile", {}, kTile);
  Node& face = tile.Add("Emoji", {}, kTile);
  face.Attach<Box>(Theme::kWell);

  EmojiItemView::View view;
  view.button = Kit::BareButton(face);
  view.emojiImage = face.Add("Picture", {}, {76, 76}).Attach<Image>();
  view.PriceContainer = face.Add("Price", {0, -41}, {92, 34});
  view.PriceText = Kit::AmountPill(*view.PriceContainer, {});
  view.PriceText->SetFontSize(21);
  // The pill brings its own icon. It is looked up here so that the tile can switch it between coin
  // and gem.
  view.CurrencyIconImage = view.PriceContainer->GetInChildren<Image>();
  view.popIn = tile.Attach<PuchukEffect>();
  return tile.Attach<EmojiItemView>(view);
}

// A list that is too long shows the top of one more row, so that it is seen to scroll.
Vec2 PickerSize(int tiles) {
  // Rounds up to full rows and keeps at least one, so an empty list still has room for its
  // message. Nine tiles need 3 rows; thirteen need 4, which is over the limit and gives 3.4.
  const int needed = std::max(1, (tiles + kColumns - 1) / kColumns);
  const float rows = needed > kMostRows ? kMostRows + 0.4f : needed;
  // Every row brings one gap and the grid one more. A single row gives 104 + 144 + 14 + 16 = 278
  // units, and three rows give 566.
  return {kWidth, kHead + rows * (kTile.y + kGap) + kGap + kFoot};
}

PanelWithTween& BuildPicker(Node& root) {
  const Kit::Panel panel = Kit::PopUp(root, "EmojiPanel", {"Send an Emoji", PickerSize(0), true, true});
  Node& body = panel.body;
  const auto addBalance = [&](const char* name, float x, const Sprite& icon) -> Label& {
    return Kit::AmountPill(body.Add(name, {x, -76}, {170, 44}).SetAnchor(Anchor::Top), icon);
  };

  EmojiListController::View view;
  view.coins = addBalance("Coins", -94, "icons/coin");
  view.gems = addBalance("Gems", 94, "icons/gem");
  // The top and bottom margins are the same kHead and kFoot that PickerSize adds, so the list is
  // left exactly the height of its rows and gaps. Change them together.
  Node& list = body.Add("List").Stretch({16, kHead, 16, kFoot});
  view.list = Kit::ScrollList(list, kColumns, {kGap, kGap});
  view.NoResultPanel = list.Add("NoResultPanel", {}, {520, 50});
  view.NoResultPanel->Attach<Label>("No emoji for this seat", Theme::Colored(Theme::kText, Theme::kMuted));
  view.LoadingPanel = list.Add("LoadingPanel", {}, {64, 64}).SetActive(false);
  view.LoadingPanel->Attach<Image>("icons/spinner");
  view.LoadingPanel->Attach<LoadingAnimation>();
  view.tile = BuildTile;
  view.fitTo = [&body](int tiles) { body.SetSize(PickerSize(tiles)); };
  panel.root.Attach<EmojiListController>(view);
  return panel.tween;
}

}  // namespace

void BuildEmoji(Node& root, Node& world) {
  // The hub comes first, because the seat buttons and the picker subscribe to its events while
  // they are being built.
  root.Add("EmojiHub").Attach<EmojiController>();
  for (int seat = 0; seat < kSeatCount; ++seat) BuildSeatButton(PlayerAt(seat));
  world.Add("LiveEmoji").SetOrder(TableLayout::kEffectOrder).Attach<EmojiPlayController>(BuildPicker(root));
}
