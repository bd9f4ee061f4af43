/*
 * Plays input into the engine one event at a time. Each event is sent and followed at once by a
 * frame, so it has its own frame before the next one arrives. Waiting is counted in frames too, at
 * 60 to the second.
 */
#include "support/Gestures.h"

#include "engine/Engine.h"
#include "platform/VirtualDevice.h"

namespace {

constexpr int kFramesPerSecond = 60, kDragFrames = kFramesPerSecond / 4;

void Perform(InputEvent event) {
  VirtualDevice::Send(std::move(event));
  Gestures::Frames(1);
}

}  // namespace

void Gestures::Frames(long count) {
  for (; count > 0 && !Engine::Get().IsQuitting(); --count) Engine::Get().Frame();
}

void Gestures::Wait(double seconds) { Frames(std::max(std::lround(seconds * kFramesPerSecond), 1L)); }

void Gestures::Tap(Vec2 pixel) {
  Perform({InputEvent::PointerDown, pixel});
  Perform({InputEvent::PointerUp, pixel});
}

void Gestures::Drag(Vec2 from, Vec2 to) {
  Perform({InputEvent::PointerDown, from});
  // With 15 steps, a drag from x 0 to 150 moves 10 pixels a frame. The last step already lies on
  // the end point, so the release adds no movement.
  for (int frame = 1; frame <= kDragFrames; ++frame)
    Perform({InputEvent::PointerMove, Lerp(from, to, static_cast<float>(frame) / kDragFrames)});
  Perform({InputEvent::PointerUp, to});
}

void Gestures::Back() { Perform({InputEvent::Back}); }
void Gestures::Close() { Perform({InputEvent::Close}); }
void Gestures::Type(std::string text) { Perform({.kind = InputEvent::Text, .text = std::move(text)}); }
void Gestures::SetFocus(bool focused) {
  Perform({focused ? InputEvent::FocusGained : InputEvent::FocusLost});
}
