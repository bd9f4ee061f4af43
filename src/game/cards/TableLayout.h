// Where things lie on the table, in world units. `half` is the top right corner of the screen.
#pragma once

#include "platform/Geometry.h"

namespace TableLayout {

inline constexpr float kCanvasUnit = 1 / 60.f;  // For children that are laid out as on the canvas.

// Draw orders in the world.
inline constexpr int kFeltOrder = -100, kTrickOrder = 20, kFlyingOrder = 55, kSeatOrder = 58;
inline constexpr int kDealtOrder = 60, kWinnerOrder = 80, kEffectOrder = 85, kHeldOrder = 90;

float CameraHalfHeight(float aspect);
Rect Felt(Vec2 half);  // With its wooden rim.
Vec2 SeatPosition(int seat, Vec2 half);
Vec2 DeckPosition(int dealer, Vec2 half);
Vec2 ThrowSpot(int seat);

Vec2 DealSlot(int slot, int count, Vec2 half);  // The human's row while the cards arrive.
Vec2 HandSlot(int slot, int count, Vec2 half);

}  // namespace TableLayout
