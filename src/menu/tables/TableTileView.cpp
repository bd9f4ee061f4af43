/*
 * Builds a table's tile in layers: the face with its name and picture, then the fees, then the
 * lock over them. AddFees and AddLock record in the View the parts that change later.
 * BetPlaceDetails receives that View at the end, and from then on sets the texts and decides which
 * parts show.
 */
#include <charconv>

#include "menu/tables/BetPlaceDetails.h"
#include "menu/tables/TableLook.h"
#include "ui/audio/ClickSoundScript.h"
#include "ui/theme/Kit.h"

namespace {

constexpr Vec2 kTileSize{324, 408};
constexpr float kRadius = 36, kBorder = 6, kPictureY = 52, kFeeY = -152;

// Accepts only # with six hex digits, and gives the fallback for the rest. Comparing the end
// pointer catches text that is hex only in part: in #12xy56 the parsing stops at the x, short of
// the end.
Color ToColor(std::string_view text, Color fallback) {
  if (text.size() != 7 || text[0] != '#') return fallback;
  std::uint32_t rgb = 0;
  const char* end = text.data() + text.size();
  return std::from_chars(text.data() + 1, end, rgb, 16).ptr == end ? Color::Hex(rgb) : fallback;
}

void AddFace(Node& card, const TableLook& look) {
  const Gradient fill{ToColor(look.top, Theme::kBlue.from), ToColor(look.bottom, Theme::kBlue.to)};
  card.Attach<Box>(BoxStyle{fill, kRadius, Theme::kGold, kBorder, Theme::kSoftShadow});
  Node& disc = card.Add("Disc", {0, kPictureY}, {212, 212});
  disc.Attach<Box>(BoxStyle{kWhite.WithAlpha(0.18f), Theme::kRound});
  // A look may name a picture that does not exist here; the logo then takes its place.
  disc.Add("Picture", {}, {150, 150}).Attach<Image>(Image::Exists(look.picture) ? look.picture : "logo");
  card.Add("Name", {0, -86}, {284, 50})
      .Attach<Label>(look.name, TextStyle{.size = 38, .shadow = kBlack.WithAlpha(0.25f)});
}

void AddFees(Node& card, BetPlaceDetails::View& view) {
  // The fee panel and the free badge can share one spot, because SetData shows the panel only for
  // a fee above 0 and the badge only without one. The coin section is a separate node inside the
  // panel, since it also hides while the table is locked and the level label stands there.
  view.EntryFeePanel = card.Add("EntryFeePanel", {0, kFeeY});
  view.CoinTextSection = view.EntryFeePanel->Add("CoinTextSection", {}, {176, 48});
  view.TxtEntryCoins = Kit::AmountPill(*view.CoinTextSection, "icons/coin");

  view.FreeBadge = card.Add("FreeBadge", {0, kFeeY}, {140, 48});
  view.FreeBadge->Attach<Box>(Theme::kPill);
  view.FreeBadge->Attach<Label>("Free", Theme::Colored(Theme::kText, Theme::kGood));

  view.GemsTextSection = card.Add("GemsTextSection", {-66, -38}, {96, 40}).SetAnchor(Anchor::TopRight);
  view.TxtGemsPerGame = Kit::AmountPill(*view.GemsTextSection, "icons/gem");

  Node& perPoint = card.Add("CoinPerPointSection", {74, -44}, {112, 52}).SetAnchor(Anchor::TopLeft);
  perPoint.Attach<Box>(BoxStyle{Theme::kPill.fill, 18});
  view.TxtCoinsPerPoint =
      perPoint.Add("Amount", {0, 9}, {100, 26}).Attach<Label>("", Theme::Sized(Theme::kAmount, 22));
  perPoint.Add("Caption", {0, -13}).Attach<Label>("per point", Theme::Sized(Theme::kCaption, 16));
  view.CoinPerPointSection = perPoint;
}

void AddLock(Node& card, BetPlaceDetails::View& view) {
  // The shade is inset by half the border, 3, and its corner radius shrinks by as much, from 36 to
  // 33, so its corners run parallel to the tile's.
  view.PanelLocked = card.Add("PanelLocked").Stretch(Insets::All(kBorder / 2));
  view.PanelLocked->Attach<Box>(BoxStyle{Theme::kNightDeep.WithAlpha(0.6f), kRadius - kBorder / 2});
  view.Padlock = view.PanelLocked->Add("Padlock", {0, kPictureY}, {104, 104});
  view.Padlock->Attach<Image>("🔒");

  // A child of the card rather than of the shade, so it is not dimmed by it and fades by a tween
  // of its own.
  Node& label = card.Add("LockedLabelBackImg", {0, kFeeY}, {176, 52});
  label.Attach<Box>(BoxStyle{Theme::kNightDeep, Theme::kRound, Theme::kAccent.WithAlpha(0.6f), 2});
  label.Add("Caption", {-24, 0}).Attach<Label>("Level", Theme::Sized(Theme::kAmount, 30));
  view.TxtLevel =
      label.Add("TxtLevel", {44, 0}, {50, 40}).Attach<Label>("", Theme::Sized(Theme::kAmount, 30));
  view.LockedLabelBackImg = label;

  // Stays quiet until PlayUnlocked sets it off after the padlock's shake. It hangs on the card,
  // because inside PanelLocked it would be switched off together with the lock, 0.35 seconds into
  // the burst.
  view.Sparks = card.Add("Sparks", {0, kPictureY})
                    .Attach<ParticleEmitter>(ParticleStyle{.sprites = {"effects/spark"},
                                                           .colors = {Theme::kAccent, kWhite},
                                                           .burst = 28,
                                                           .size = 40,
                                                           .playOnEnable = false});
}

}  // namespace

BetPlaceDetails& BuildTableTile(Node& node, const TableLook& look) {
  // The node is sized first and then made a button as a whole, so the tile takes taps over its
  // full area.
  BetPlaceDetails::View view{.button = Kit::BareButton(node.SetSize(kTileSize))};
  node.Get<ClickSoundScript>()->EnablePuchuk = false;  // The carousel owns the scale.
  AddFace(node, look);
  AddFees(node, view);
  AddLock(node, view);
  // Attached last, because the component copies the view: a part recorded afterwards would not
  // reach it.
  return node.Attach<BetPlaceDetails>(view);
}
