/*
 * Queues input events and deals them out in Dispatch: the pointer drives presses, drags and
 * releases on Touchables, while other events go to the focused text field or into flags for code
 * that polls. Everything is kept in the one `state`. A press holds on to the Touchable it hit
 * until the release, unless a drag hands the touch to one at or above it. Move runs before Press
 * and Release, which both read the position it stores.
 */
#include "engine/input/Input.h"

#include <deque>

#include "engine/Engine.h"
#include "engine/widgets/TextField.h"
#include "platform/Device.h"

namespace {

// A finger wobbles; less than this is still a tap.
constexpr float kDragThreshold = 12;

struct State {
  std::deque<InputEvent> queue;
  Pointer pointer;
  // When a drag finds a taker, `pressed` is cleared, so the release then ends the drag and does
  // not click.
  Ref<Touchable> pressed, dragged;
  bool held = false, moved = false;
  bool wentDown = false, wentUp = false, back = false;
  std::vector<std::string> keys;
} state;

// The point is taken into the node's own coordinates, whose origin is its centre. The margin
// counts on both sides: a width of 100 with a margin of 10 catches 120.
bool Covers(const Node& node, const Transform& transform, Vec2 point, float margin = 0) {
  return Rect::Around({}, node.Size() + Vec2{margin, margin} * 2).Contains(transform.Invert(point));
}

// Goes from front to back and asks the children before the node itself, since they are drawn over
// it. Children may reach beyond a parent that does not clip, so they are tested even where the
// parent is missed.
Touchable* HitBelow(const Node& parent, const Transform& parentToCanvas, Vec2 point) {
  const std::vector<Node*> children = parent.ChildrenInDrawOrder();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const Node& node = **it;
    // A scale of zero has no inverse, and Covers needs one.
    if (!node.IsActive() || node.Scale().x == 0 || node.Scale().y == 0) continue;
    const Transform transform = node.ToCanvas(parentToCanvas);
    if (node.Clips() && !Covers(node, transform, point)) continue;
    if (auto* hit = HitBelow(node, transform, point)) return hit;
    auto* own = node.Get<Touchable>();
    if (own && own->catchesTouches && Covers(node, transform, point, own->touchMargin)) return own;
  }
  return nullptr;
}

// The predicate comes last and is called only until one accepts. This matters to Scroll, whose
// predicate already acts on the wheel.
template <class Predicate>
Touchable* NearestAtOrAbove(Touchable* start, Predicate accepts) {
  for (const Node* node = start ? &start->GetNode() : nullptr; node; node = node->Parent()) {
    auto* touchable = node->Get<Touchable>();
    if (touchable && touchable->IsActive() && touchable->IsInteractable() && accepts(*touchable))
      return touchable;
  }
  return nullptr;
}

void Edit(TextField& field, const InputEvent& event) {
  if (event.kind == InputEvent::Text) field.Type(event.text);
  if (event.kind == InputEvent::Backspace) field.EraseLast();
  if (event.kind == InputEvent::Enter || event.kind == InputEvent::Back) field.EndEdit();
  // Raised after the editing has ended, and with a copy of the text, so a handler may change the
  // field.
  if (event.kind == InputEvent::Enter) field.OnSubmit.Raise(std::string(field.Text()));
}

}  // namespace

bool Input::WasPressed() { return state.wentDown; }
bool Input::IsHeld() { return state.held; }
bool Input::WasReleased() { return state.wentUp; }
Vec2 Input::Position() { return state.pointer.position; }
bool Input::WasKeyPressed(std::string_view name) { return std::ranges::count(state.keys, name) > 0; }
bool Input::WasBackPressed() { return state.back; }
bool Input::TakeBackPress() { return std::exchange(state.back, false); }

Touchable* Input::HitTest(Vec2 point) { return HitBelow(Engine::Get().Canvas(), {}, point); }

void Input::Reset() { state = {}; }

void Input::Queue(InputEvent event) { state.queue.push_back(std::move(event)); }

// A press or a release is the frame's last event, so that code which polls sees it where it happened.
void Input::Dispatch() {
  state.wentDown = state.wentUp = state.back = false;
  state.keys.clear();
  // What is left in the queue waits for the next call. If down, move and up arrive together, the
  // first call handles the down and the second the other two.
  while (!state.queue.empty() && !state.wentDown && !state.wentUp) {
    const InputEvent event = std::move(state.queue.front());
    // The event leaves the queue before it is handled, so one whose handler throws is not
    // repeated.
    state.queue.pop_front();
    const Vec2 point = Engine::Get().PixelToCanvas(event.pixel);
    Guarded([&] {
      switch (event.kind) {
        case InputEvent::PointerDown:
          // Another press while one is held is dropped, and does not move the pointer either.
          if (state.held) return;
          Move(point);
          return Press();
        case InputEvent::PointerMove: return Move(point);
        case InputEvent::PointerUp: Move(point); return Release();
        case InputEvent::Wheel: return Scroll(point, event.wheel);
        default:
          // A focused field takes all the remaining kinds, so a back press that ends the editing
          // is not seen by code that polls.
          if (auto* field = TextField::Focused()) return Edit(*field, event);
          state.back |= event.kind == InputEvent::Back;
          if (event.kind == InputEvent::Key) state.keys.push_back(event.text);
      }
    });
  }
}

void Input::Press() {
  state.held = state.wentDown = true;
  state.moved = false;
  state.pointer.pressedAt = state.pointer.position;
  state.pressed = HitTest(state.pointer.position);
  if (auto* field = TextField::Focused(); field && field != state.pressed.Get()) field->EndEdit();
  if (!state.pressed || !state.pressed->IsInteractable()) return;
  state.pressed->OnPressed.Raise();
  state.pressed->OnPointerDown(state.pointer);
}

void Input::Move(Vec2 position) {
  Pointer& pointer = state.pointer;
  pointer.delta = position - std::exchange(pointer.position, position);
  if (!state.held) return;

  // Measured from the press and not from the last event: (8, 8) is 11.3 away and still a tap, (9,
  // 9) is 12.7 and a drag. The search for a taker happens once per press; if none accepts, the
  // pressed one can still be clicked.
  if (!state.moved && (position - pointer.pressedAt).Length() > kDragThreshold) {
    state.moved = true;
    state.dragged =
        NearestAtOrAbove(state.pressed.Get(), [&](Touchable& t) { return t.AcceptsDrag(pointer); });
    if (!state.dragged) return;
    std::exchange(state.pressed, nullptr)->OnReleased.Raise();
    state.dragged->OnBeginDrag(pointer);
  }
  // The event that begins a drag also continues it. Its delta covers only the latest move, not the
  // whole way from the press.
  if (state.dragged && state.dragged->IsActive()) state.dragged->OnDrag(pointer);
}

void Input::Release() {
  if (!std::exchange(state.held, false)) return;
  state.wentUp = true;
  // Both are cleared before any handler runs, so handlers meet a state in which the touch is over.
  const auto pressed = std::exchange(state.pressed, nullptr), dragged = std::exchange(state.dragged, nullptr);
  if (dragged && dragged->IsActive()) dragged->OnEndDrag(state.pointer);
  if (!pressed) return;

  // A button that shrinks under a still finger has been tapped all the same.
  const Node& node = pressed->GetNode();
  const Vec2 point = state.pointer.position;
  // Decided before OnReleased, whose handlers may change the scene. If the node still covers the
  // point but another one is hit, something has come in front of it, and that is no tap.
  const bool tapped =
      HitTest(point) == pressed.Get() || (!state.moved && !Covers(node, node.ToCanvas(), point));
  pressed->OnReleased.Raise();
  if (tapped && pressed->IsActive() && pressed->IsInteractable()) pressed->OnPointerClick(state.pointer);
}

void Input::Scroll(Vec2 point, float notches) {
  NearestAtOrAbove(HitTest(point), [&](Touchable& t) { return t.OnWheel(notches); });
}
