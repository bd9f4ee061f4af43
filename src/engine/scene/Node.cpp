/*
 * Keeps the tree's links and its active and destroyed flags, and converts between a node's
 * coordinates and the canvas. The _active flag is worked out from the node's own switch and its
 * parent's flag, then pushed down the tree. Destroy only marks a subtree and queues its top node
 * with the engine; deleting that node later deletes what is below it.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/time/Scheduler.h"

Vec2 Transform::Invert(Vec2 point) const {
  // Undoes Apply in reverse order: shift, turn, then scale. A scale of 0 has no inverse, so that
  // axis gives 0 instead of a division by zero.
  const Vec2 turned = (point - origin).Rotated(-angle);
  return {scale.x == 0 ? 0 : turned.x / scale.x, scale.y == 0 ? 0 : turned.y / scale.y};
}

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() {
  for (auto* child : _children) delete child;
  // Goes in reverse order of attachment, so a later component can still reach an earlier one as it
  // goes.
  for (auto it = _components.rbegin(); it != _components.rend(); ++it) delete *it;
}

Node& Node::SetName(std::string name) {
  _name = std::move(name);
  return *this;
}

Node& Node::Add(std::string name, Vec2 position, Vec2 size) {
  Node& child = *_children.emplace_back(new Node(std::move(name)));
  child._parent = this;
  child._position = position;
  child._size = size;
  child._active = _active;
  child._destroyed = _destroyed;
  Invalidate();
  return child;
}

Node* Node::Find(std::string_view name) {
  for (auto* child : _children) {
    if (child->_destroyed) continue;
    if (child->_name == name) return child;
    if (auto* found = child->Find(name)) return found;
  }
  return nullptr;
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

int Node::SiblingIndex() const {
  return std::ranges::find(_parent->_children, this) - _parent->_children.begin();
}

void Node::Unlink() {
  Invalidate();
  std::erase(_parent->_children, this);
}

void Node::SetParent(Node& parent, bool keepCanvasPosition) {
  if (_destroyed) return;
  // Read before Unlink, since it depends on the old parent's transform. Only the position is kept;
  // scale and rotation now act under the new parent.
  const Vec2 canvasPosition = CanvasPosition();
  Unlink();
  _parent = &parent;
  parent._children.push_back(this);
  if (keepCanvasPosition) SetCanvasPosition(canvasPosition);
  if (parent._destroyed) MarkDestroyed();
  RefreshActive();
}

void Node::BringToFront() {
  Unlink();
  _parent->_children.push_back(this);
}

void Node::KeepAcrossScenes() { SetParent(Engine::Get().Canvas()); }

void Node::Destroy() {
  if (_destroyed) return;
  Engine::Get()._destroyed.push_back(this);
  MarkDestroyed();
  RefreshActive();
  // RefreshActive stops nothing if the node was already inactive, but sequences not bound to
  // activity may still be running there.
  Engine::Get()._scheduler->StopOrphans();
}

void Node::DestroyChildren() {
  for (auto* child : std::vector(_children)) child->Destroy();
}

void Node::MarkDestroyed() {
  _destroyed = true;
  for (auto* child : _children) child->MarkDestroyed();
}

void Node::Adopt(Component* component) {
  _components.push_back(component);
  Engine::Get()._new.push_back(component);
  Invalidate();
}

Node& Node::SetActive(bool active) {
  if (std::exchange(_activeSelf, active) != active) RefreshActive();
  return *this;
}

// The flags change first, so that every component's step sees the whole tree in its new state.
void Node::RefreshActive() {
  std::vector<Ref<Component>> affected;
  // Invalidate ignores an inactive node, so the call before covers switching off and the one after
  // covers switching on.
  Invalidate();
  MarkActive(affected);
  Invalidate();
  if (!_active && !affected.empty()) Engine::Get()._scheduler->StopOrphans();
  for (auto component : affected) component->SyncEnabled();
}

void Node::MarkActive(std::vector<Ref<Component>>& affected) {
  const bool active = _activeSelf && !_destroyed && (!_parent || _parent->_active);
  // An unchanged flag means that nothing below can change either, so the walk ends here.
  if (std::exchange(_active, active) == active) return;
  affected.insert(affected.end(), _components.begin(), _components.end());
  for (auto* child : _children) child->MarkActive(affected);
}

Vec2 Node::Size() const {
  if (!_stretchX && !_stretchY) return _size;
  // The parent's size in its children's unit: 400 wide with a unit of 2 leaves 200, and insets of
  // 10 and 20 make that 170.
  const Vec2 room = _parent->Size() / _parent->_unit;
  return {_stretchX ? room.x - _insets.left - _insets.right : _size.x,
          _stretchY ? room.y - _insets.top - _insets.bottom : _size.y};
}

Node& Node::Stretch(Insets insets) {
  return StretchX(insets.left, insets.right).StretchY(insets.top, insets.bottom);
}

Node& Node::StretchX(float left, float right) {
  return Change(_stretchX, true).Change(_insets.left, left).Change(_insets.right, right);
}

Node& Node::StretchY(float top, float bottom) {
  return Change(_stretchY, true).Change(_insets.top, top).Change(_insets.bottom, bottom);
}

// In the unit of the node's own position.
Vec2 Node::AnchorPoint() const {
  // Uneven insets shift the centre: 10 on the left and 20 on the right move it 5 to the left.
  const Vec2 inset{(_insets.left - _insets.right) / 2, (_insets.bottom - _insets.top) / 2};
  return _anchor == Anchor::Center ? inset : inset + _parent->Size() * _anchor / _parent->_unit;
}

Transform Node::ToCanvas() const { return _parent ? ToCanvas(_parent->ToCanvas()) : Transform{}; }

Transform Node::ToCanvas(const Transform& parent) const {
  const float unit = _parent->_unit;
  return {parent.Apply((AnchorPoint() + _position) * unit), parent.scale * _scale * unit,
          parent.angle + _rotation};
}

Rect Node::CanvasBounds() const {
  const Transform transform = ToCanvas();
  const Vec2 size = Size() * transform.scale;
  // The two diagonals of the turned rectangle; their largest reach on each axis gives the upright
  // box. A size of 100 by 50 turned by 90 degrees gives 50 by 100.
  const Vec2 a = size.Rotated(transform.angle), b = Vec2{size.x, -size.y}.Rotated(transform.angle);
  return Rect::Around(transform.origin,
                      {std::max(std::abs(a.x), std::abs(b.x)), std::max(std::abs(a.y), std::abs(b.y))});
}

Vec2 Node::PositionFor(Vec2 canvasPoint) const {
  return _parent->ToCanvas().Invert(canvasPoint) / _parent->_unit - AnchorPoint();
}

std::vector<Node*> Node::ChildrenInDrawOrder() const {
  std::vector<Node*> sorted = _children;
  if (!std::ranges::is_sorted(sorted, {}, &Node::_order)) std::ranges::stable_sort(sorted, {}, &Node::_order);
  return sorted;
}

void Node::KillTweens() { Engine::Get()._scheduler->StopTweensOf(*this); }

void Node::Invalidate() const {
  if (!_active) return;
  Engine& engine = Engine::Get();
  engine._needsDraw = engine._needsLayout = true;
}
