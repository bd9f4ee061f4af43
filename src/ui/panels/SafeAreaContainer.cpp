/*
 * Turns the margins between the screen's edges and the device's safe rectangle into insets of the
 * node, at construction and again on each Update, so a changed safe area is followed.
 */
#include "ui/panels/SafeAreaContainer.h"

#include "engine/Engine.h"
#include "platform/Device.h"

void SafeAreaContainer::Update() {
  const Rect safe = Device::SafeArea();
  // An ignored axis gets the factor 0, so both its insets vanish. At 2 pixels per unit, an
  // 88-pixel margin becomes 44 units.
  const Vec2 unitsPerPixel = Vec2{IgnoreHorizontalSafeArea ? 0.f : 1.f, IgnoreVerticalSafeArea ? 0.f : 1.f} /
                             Engine::Get().PixelsPerUnit();
  const Vec2 before = safe.min * unitsPerPixel, after = (Device::ScreenSize() - safe.max) * unitsPerPixel;
  GetNode().Stretch({.left = before.x, .top = before.y, .right = after.x, .bottom = after.y});
}
