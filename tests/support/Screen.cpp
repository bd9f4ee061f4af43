/*
 * Walks the engine's node tree and lists what is readable or touchable, from back to front.
 * Positions are turned from canvas units into pixels and cut to what clipping ancestors leave.
 * Whether a control is tappable is found by hit-testing sample points through Input, so whatever
 * covers it counts just as it does for a real touch. A Screen is a snapshot: its queries look only
 * at the collected nodes, while TouchPoint and ActiveNamed ask the live tree.
 */
#include "support/Screen.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/draw/Label.h"
#include "engine/input/Input.h"
#include "platform/Device.h"

namespace {

constexpr int kSamplesFromCenter = 5;

void CollectActive(const Node& parent, std::string_view name, std::vector<const Node*>& found) {
  for (const Node* node : parent.ChildrenInDrawOrder()) {
    // Leaves out the whole subtree, so an active child of an inactive node is not found.
    if (!node->IsActive()) continue;
    if (node->Name() == name) found.push_back(node);
    CollectActive(*node, name, found);
  }
}

Vec2 Whole(Vec2 point) { return {std::round(point.x), std::round(point.y)}; }

Rect PixelBounds(const Node& node) {
  const Rect bounds = node.CanvasBounds();
  return Rect::Around(Engine::Get().CanvasToPixel(bounds.Center()),
                      bounds.Size() * Engine::Get().PixelsPerUnit());
}

// The part of the screen that its ancestors leave to the node.
Rect ClipOf(const Node& node) {
  // Starts from the whole screen and looks only at ancestors; the node's own clipping does not
  // count.
  Rect clip{{}, Device::ScreenSize()};
  for (const Node* above = node.Parent(); above; above = above->Parent())
    if (above->Clips()) clip = clip.Intersect(PixelBounds(*above));
  return clip;
}

// A label without a size is drawn around its centre all the same.
bool IsInView(const Node& node) {
  const Rect bounds = PixelBounds(node);
  return !Rect::Around(bounds.Center(), bounds.Size() + Vec2{1, 1}).Intersect(ClipOf(node)).IsEmpty();
}

bool IsPresent(const Node& node) { return node.IsActive() && node.Scale().x != 0 && node.Scale().y != 0; }

// Whether `front` lies over all of the area, as a panel's overlay does.
bool Hides(const Node& front, const Rect& area) {
  const Rect shared = PixelBounds(front).Intersect(ClipOf(front)).Intersect(area);
  // The shared part lies within the area, so equal sizes mean that all of it is covered. A turned
  // node is never taken to hide anything.
  return front.ToCanvas().angle == 0 && shared.Size() == area.Size();
}

// Tries the centre of what is in view, and then ever wider rings, which finds the edge of a covered card.
template <class Accepts>
std::optional<Vec2> FindPoint(const Node& node, Accepts accepts) {
  const Rect area = PixelBounds(node).Intersect(ClipOf(node));
  if (area.IsEmpty()) return {};
  // Then a touch that misses it has hit something in front of it.
  const auto* own = node.Get<Touchable>();
  const bool isSolid = own && own->catchesTouches && node.ToCanvas().angle == 0;
  // An area 110 pixels wide gives steps of 10, so the fifth ring reaches 50 of the 55 pixels to
  // each side and stays inside the edges.
  const Vec2 step = area.Size() / (2 * kSamplesFromCenter + 1);
  for (int ring = 0; ring <= kSamplesFromCenter; ++ring) {
    for (int y = -ring; y <= ring; ++y) {
      for (int x = -ring; x <= ring; ++x) {
        // Only the border of the square is new; its inside was tried by the smaller rings.
        if (std::max(std::abs(x), std::abs(y)) != ring) continue;
        // Rounded before the test, so that the pixel returned is exactly the one that was tried.
        const Vec2 pixel = Whole(area.Center() + step * Vec2{static_cast<float>(x), static_cast<float>(y)});
        const Touchable* hit = Input::HitTest(Engine::Get().PixelToCanvas(pixel));
        if (hit && accepts(hit->GetNode())) return pixel;
        // Gives up early: with something outside the node over the whole area, the remaining
        // samples would miss too.
        if (hit && isSolid && !hit->GetNode().IsInside(node) && Hides(hit->GetNode(), area)) return {};
      }
    }
  }
  return {};
}

std::string OwnText(const Node& node) {
  const auto* label = node.Get<Label>();
  if (!label || label->Tint().a * label->Style().color.a == 0 || !IsInView(node)) return {};
  return label->PlainText();
}

// Searches depth first and stops at the first text, so a button takes the text of the first label
// inside it.
std::string FirstText(const Node& node) {
  if (!IsPresent(node) || node.Alpha() == 0) return {};
  std::string text = OwnText(node);
  for (const Node* child : node.Children())
    if (text.empty()) text = FirstText(*child);
  return text;
}

void Collect(const Node& node, bool visible, std::vector<ScreenNode>& nodes) {
  if (!IsPresent(node)) return;
  // Carried down to the children, so a transparent parent also silences the text below it.
  visible &= node.Alpha() > 0;
  const auto* touchable = node.Get<Touchable>();
  const bool takesTouches = touchable && touchable->catchesTouches;
  const std::string text = !visible ? "" : touchable ? FirstText(node) : OwnText(node);

  // A transparent node that catches touches is still listed, without text, because it can block or
  // take a tap.
  if ((takesTouches || !text.empty() || (touchable && visible)) && IsInView(node)) {
    std::optional<Vec2> point;
    // Only a hit on this very node counts, so a control whose every sample lands on a touchable
    // child is listed as not tappable.
    if (takesTouches && touchable->IsControl() && touchable->IsInteractable())
      point = FindPoint(node, [&](const Node& hit) { return &hit == &node; });
    const Rect bounds = PixelBounds(node);
    nodes.push_back(
        {node.Name(), point.value_or(Whole(bounds.Center())), Whole(bounds.Size()), text, point.has_value()});
  }
  for (const Node* child : node.ChildrenInDrawOrder()) Collect(*child, visible, nodes);
}

}  // namespace

Screen Screen::Read() {
  Screen screen{Engine::Get().SceneName()};
  Collect(Engine::Get().Canvas(), true, screen.nodes);
  return screen;
}

std::vector<const Node*> Screen::ActiveNamed(std::string_view name) {
  std::vector<const Node*> found;
  CollectActive(Engine::Get().Canvas(), name, found);
  return found;
}

std::optional<Vec2> Screen::TouchPoint(const Node& node) {
  // A point on the node itself is preferred; one on something inside it is the fallback.
  if (const auto own = FindPoint(node, [&](const Node& hit) { return &hit == &node; })) return own;
  return FindPoint(node, [&](const Node& hit) { return hit.IsInside(node); });
}

const ScreenNode* Screen::Find(std::string_view name) const {
  const ScreenNode* found = nullptr;
  // Later nodes lie further in front. One replaces the last find unless that would trade a
  // tappable node for one that is not.
  for (const auto& node : nodes)
    if (node.name == name && (!found || node.tappable >= found->tappable)) found = &node;
  return found;
}

const ScreenNode* Screen::Control(std::string_view name) const {
  const ScreenNode* node = Find(name);
  return node && node->tappable ? node : nullptr;
}

bool Screen::ShowsText(std::string_view part) const {
  return std::any_of(nodes.begin(), nodes.end(),
                     [&](const ScreenNode& node) { return node.text.find(part) != std::string::npos; });
}

std::string Screen::Describe() const {
  std::string description = fmt::format("scene \"{}\" shows (* is tappable):", scene);
  for (const auto& node : nodes) {
    description += fmt::format("\n  {}{}", node.name, node.tappable ? "*" : "");
    if (!node.text.empty()) description += fmt::format(" \"{}\"", node.text);
  }
  return description;
}
