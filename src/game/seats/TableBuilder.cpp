/*
 * Builds the world node with its camera, felt and four seats, then hands the finished parts to
 * PlayersManagerMorvath. Labels start empty, and the glow and badge start hidden, until the seats
 * are shown from the game state.
 */
#include "engine/scene/Camera.h"
#include "game/cards/TableLayout.h"
#include "game/seats/PlayersManagerMorvath.h"
#include "ui/theme/Kit.h"

namespace {

constexpr PerSeat<Color> kDiscs{Color::Hex(0xc2defc), Color::Hex(0xc4ead6), Color::Hex(0xffdbab),
                                Color::Hex(0xdcd0fb)};
constexpr Color kPlate = Theme::kNightDeep.WithAlpha(0.9f);

// Measured in world units.
Node& BuildFelt(Node& world) {
  // The returned node is the outer wooden one. It has no size here; the manager sets its position
  // and size, and the stretched children follow, while the emblem keeps its fixed size.
  Node& table = world.Add("Table").SetOrder(TableLayout::kFeltOrder);
  table.Attach<Box>(
      BoxStyle{Theme::kWood, Theme::kRound, {}, 0, {kBlack.WithAlpha(0.45f), 0.35f, {0, -0.12f}}});
  table.Add("Felt")
      .Stretch(Insets::All(0.3f))
      .Attach<Box>(BoxStyle{Theme::kFelt, Theme::kRound, Color::Hex(0x1d2a1a), 0.05f});
  table.Add("Line")
      .Stretch(Insets::All(1.15f))
      .Attach<Box>(BoxStyle{kClear, Theme::kRound, kWhite.WithAlpha(0.1f), 0.035f});
  table.Add("Emblem", {}, {3.4f, 3.4f}).Attach<Image>("icons/spade").SetTint(kWhite.WithAlpha(0.06f));
  return table;
}

PlayerMorvath& BuildSeat(Node& world, int id) {
  Node& seat = world.Add("Seat_" + std::to_string(id));
  seat.SetUnit(TableLayout::kCanvasUnit).SetOrder(TableLayout::kSeatOrder);
  PlayerMorvath::View view;

  // At 94 against the portrait's 84, the glow shows as a rim 5 units wide.
  view.glow = seat.Add("TurnGlow", {}, {94, 94}).SetActive(false);
  view.glow->Attach<Box>(BoxStyle{Theme::kGold, Theme::kRound, {}, 0, {Theme::kAccent, 22}});
  view.face = Kit::Portrait(seat.Add("Portrait", {}, {84, 84}), "", kWhite, kDiscs[id]);

  Node& plate = seat.Add("NamePlate", {0, -47}, {104, 28});
  plate.Attach<Box>(BoxStyle{kPlate, Theme::kRound});
  view.name = plate.Add("Name", {}, {92, 28}).Attach<Label>("", Theme::Sized(Theme::kText, 18));

  // The left seat's badge lies outwards, clear of the trick on narrow screens.
  view.badge = seat.Add("Badge", {id == 3 ? -82.f : 82.f, 6}, {70, 38}).SetActive(false);
  view.badge->Attach<Box>(BoxStyle{kPlate, 13, Theme::kAccent.WithAlpha(0.6f), 1.5f});
  view.tally = view.badge->Add("Tally", {}, {60, 38}).Attach<Label>("", Theme::Sized(Theme::kAmount, 24));
  // The view goes in as a finished value, so each of its parts must be set by now.
  return seat.Attach<PlayerMorvath>(id, view);
}

}  // namespace

Node& BuildTable(Node& parent) {
  Node& world = parent.Add("World");
  // The manager's constructor arranges the seats and reads the Camera on this same node, so the
  // camera must be attached first.
  world.Attach<Camera>();
  Node& felt = BuildFelt(world);
  PerSeat<Ref<PlayerMorvath>> players;
  // The array index and the player's Id must agree, as PlayerAt looks up by index and SetTurn
  // compares Ids.
  for (int id = 0; id < kSeatCount; ++id) players[id] = BuildSeat(world, id);
  world.Attach<PlayersManagerMorvath>(players, felt);
  return world;
}
