// A place in the scene tree. Its position is that of its centre, measured from its anchor in the parent,
// with y upwards and angles anticlockwise in degrees. Children are drawn after their parent, by Order and
// then in the order they were added.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "platform/Geometry.h"

class Component;

// Points of the parent's rectangle, as fractions of its size from its centre.
namespace Anchor {
inline constexpr Vec2 Center{0, 0}, Left{-.5f, 0}, Right{.5f, 0}, Top{0, .5f}, Bottom{0, -.5f};
inline constexpr Vec2 TopLeft{-.5f, .5f}, TopRight{.5f, .5f}, BottomLeft{-.5f, -.5f}, BottomRight{.5f, -.5f};
}  // namespace Anchor

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
};

// Maps a node's own coordinates to the canvas.
struct Transform {
  Vec2 origin, scale{1, 1};
  float angle = 0;

  Vec2 Apply(Vec2 local) const { return origin + (local * scale).Rotated(angle); }
  Vec2 Invert(Vec2 point) const;
};

class Node final : public Object {
 public:
  explicit Node(std::string name);
  ~Node() override;

  const std::string& Name() const { return _name; }
  Node& SetName(std::string name);

  Node& Add(std::string name, Vec2 position = {}, Vec2 size = {});
  Node* Parent() const { return _parent; }
  const std::vector<Node*>& Children() const { return _children; }
  Node* Find(std::string_view name);  // The first descendant of that name.
  bool IsInside(const Node& ancestor) const;
  int SiblingIndex() const;
  void SetParent(Node& parent, bool keepCanvasPosition = true);
  void BringToFront();  // Last among its siblings.
  void KeepAcrossScenes();

  // Deactivates it now and frees it, with everything below it, at the end of the frame.
  void Destroy();
  void DestroyChildren();
  bool IsDestroyed() const { return _destroyed; }

  // The component's constructor may already use its node, subscribe and start sequences.
  template <class T, class... Args>
  T& Attach(Args&&... args) {
    _attachingTo = this;
    auto* component = new T(std::forward<Args>(args)...);
    Adopt(component);
    return *component;
  }
  template <class T>
  T* Get() const {
    for (auto* component : _components)
      if (auto* match = dynamic_cast<T*>(component)) return match;
    return nullptr;
  }
  template <class T>
  T& GetOrAttach() {
    auto* found = Get<T>();
    return found ? *found : Attach<T>();
  }
  // Searches this node and then its descendants, active or not.
  template <class T>
  T* GetInChildren() const {
    if (auto* own = Get<T>()) return own;
    for (auto* child : _children)
      if (auto* found = child->_destroyed ? nullptr : child->GetInChildren<T>()) return found;
    return nullptr;
  }
  const std::vector<Component*>& Components() const { return _components; }

  // An inactive node and all below it are neither drawn, touched nor updated.
  Node& SetActive(bool active);
  bool IsActiveSelf() const { return _activeSelf; }
  bool IsActive() const { return _active; }  // It and all its ancestors.

  Vec2 Position() const { return _position; }
  Vec2 Size() const;
  Vec2 Scale() const { return _scale; }
  float Rotation() const { return _rotation; }
  float Alpha() const { return _alpha; }
  int Order() const { return _order; }
  float Unit() const { return _unit; }
  bool Clips() const { return _clips; }

  Node& SetPosition(Vec2 position) { return Change(_position, position); }
  Node& SetSize(Vec2 size) { return Change(_size, size); }
  Node& SetAnchor(Vec2 anchor) { return Change(_anchor, anchor); }
  Node& SetScale(Vec2 scale) { return Change(_scale, scale); }
  Node& SetScale(float scale) { return SetScale(Vec2{scale, scale}); }
  Node& SetRotation(float degrees) { return Change(_rotation, degrees); }
  Node& SetAlpha(float alpha) { return Change(_alpha, Clamp01(alpha)); }  // Fades its descendants too.
  Node& SetOrder(int order) { return Change(_order, order); }
  Node& SetClips(bool clips) { return Change(_clips, clips); }  // Hides what lies outside its rectangle.
  Node& SetUnit(float unit) { return Change(_unit, unit); }     // The length of its children's unit.

  // The size follows the parent's, less the insets, on both axes or on one.
  Node& Stretch(Insets insets = {});
  Node& StretchX(float left = 0, float right = 0);
  Node& StretchY(float top = 0, float bottom = 0);

  // The canvas has its origin at the centre of the screen, and shows at least 1280 by 720 units.
  Transform ToCanvas() const;
  Transform ToCanvas(const Transform& parentToCanvas) const;
  Vec2 CanvasPosition() const { return ToCanvas().origin; }
  Rect CanvasBounds() const;
  Vec2 PositionFor(Vec2 canvasPoint) const;  // The position that would put it on that point.
  Node& SetCanvasPosition(Vec2 canvasPoint) { return SetPosition(PositionFor(canvasPoint)); }

  std::vector<Node*> ChildrenInDrawOrder() const;
  void KillTweens();
  void Invalidate() const;  // Its look has changed.

 private:
  friend class Component;
  friend class Engine;

  template <class T>
  Node& Change(T& field, T value) {
    if (field == value) return *this;
    field = value;
    Invalidate();
    return *this;
  }

  void Adopt(Component* component);
  void Unlink();
  Vec2 AnchorPoint() const;
  void RefreshActive();
  void MarkActive(std::vector<Ref<Component>>& affected);
  void MarkDestroyed();

  static inline Node* _attachingTo = nullptr;

  std::string _name;
  Node* _parent = nullptr;
  std::vector<Node*> _children;         // Owned.
  std::vector<Component*> _components;  // Owned.
  Vec2 _position, _size, _anchor, _scale{1, 1};
  Insets _insets;
  float _rotation = 0, _alpha = 1, _unit = 1;
  int _order = 0;
  bool _stretchX = false, _stretchY = false, _clips = false;
  bool _activeSelf = true, _active = true, _destroyed = false;
};
