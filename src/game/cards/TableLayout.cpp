/*
 * Works out where seats, cards and the felt go from a seat or slot number and half the visible
 * extent. It keeps no state, so the same input gives the same place. The deck and the wide felt
 * build on SeatPosition and so follow the seats.
 */
#include "game/cards/TableLayout.h"

#include "game/rules/Seats.h"

namespace {

// Seat 0 is at the bottom, 1 on the right, 2 at the top and 3 on the left.
constexpr PerSeat<Vec2> kOutwards{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

// A row is centred between its ends, and squeezed when it would not fit.
float PlaceInRow(int slot, int count, float left, float right, float spacing) {
  // A single card skips the division by zero and lands in the middle. For DealSlot with 13 cards
  // and half.x at 10, 18 / 12 gives a spacing of 1.5, and slot 0 falls at -8.9.
  if (count > 1) spacing = std::min(spacing, (right - left) / (count - 1));
  return (left + right) / 2 + spacing * (slot - (count - 1) / 2.f);
}

bool IsNarrow(Vec2 half) { return half.x / half.y < 1.35f; }

}  // namespace

float TableLayout::CameraHalfHeight(float aspect) {
  if (aspect >= 1.7f) return 6;
  if (aspect >= 1.6f) return 6.8f;
  // Below 1.33 the height grows as the aspect shrinks, which holds the half width at 9.31.
  return aspect >= 1.33f ? 7 : 7 * 1.33f / aspect;
}

Vec2 TableLayout::SeatPosition(int seat, Vec2 half) {
  const bool narrow = IsNarrow(half);
  if (seat == kHumanSeat) return {narrow ? -5.3f : -6.5f, 4.5f - std::min(half.y, 7.f)};
  if (seat == 2) return {0, narrow ? std::min(half.y, 7.f) - 3.5f : 4.35f};
  const Vec2 side = narrow ? Vec2{half.x - 5, 0.5f} : Vec2{std::min(half.x - 2.27f, 9.6f), 0.9f};
  return {side.x * kOutwards[seat].x, side.y};
}

Vec2 TableLayout::DeckPosition(int dealer, Vec2 half) {
  return SeatPosition(dealer, half) + kOutwards[dealer] * 2.5f;
}

Vec2 TableLayout::ThrowSpot(int seat) { return kOutwards[seat] * Vec2{1.8f, 1.3f}; }

Vec2 TableLayout::DealSlot(int slot, int count, Vec2 half) {
  return {PlaceInRow(slot, count, 1.1f - half.x, half.x - 0.9f, 1.8f), 2 - half.y};
}

Vec2 TableLayout::HandSlot(int slot, int count, Vec2 half) {
  return {PlaceInRow(slot, count, 1.2f - half.x, half.x - 1.2f, 1.7f), 1.6f - half.y};
}

Rect TableLayout::Felt(Vec2 half) {
  // Where the seats draw close, the table shrinks with them to nearly a circle.
  if (IsNarrow(half)) return {{-5.9f, -5.6f}, {5.9f, 4.f}};
  const float right = std::max(SeatPosition(1, half).x + 0.7f, 8.4f);
  return {{-right, 1.4f - std::min(half.y, 6.6f)}, {right, std::max(SeatPosition(2, half).y - 0.2f, 4.15f)}};
}
