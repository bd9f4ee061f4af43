// Behaviour on a node. Its sequences, tweens and subscriptions end with it.
//
// A builder attaches components, sets their fields and hides nodes without any step running. Awake and
// OnEnable follow once the builder is done: when the scene is complete, before the frame's next phase, or
// at once when an inactive node is activated. Start comes before the first Update.
#pragma once

#include <functional>
#include <type_traits>

#include "engine/scene/Event.h"
#include "engine/scene/Node.h"
#include "engine/time/Sequence.h"
#include "engine/time/Tweener.h"

class Component : public Object {
 public:
  Component();
  ~Component() override = default;

  Node& GetNode() const { return _node; }
  bool IsActive() const { return _node.IsActive(); }
  bool IsDestroyed() const { return _node.IsDestroyed(); }
  void SetActive(bool active) { _node.SetActive(active); }

  // Runs the sequence up to its first wait, and from then on frame by frame, even while inactive.
  Running Run(Sequence sequence);
  // The same, but deactivating the node stops it, and on an inactive node it does not start.
  Running RunWhileActive(Sequence sequence);
  void StopSequences();

  // An empty tween, to which steps are added. It also ends with its target.
  Tweener Tween() { return Tween(_node); }
  Tweener Tween(Ref<Node> target);
  template <std::derived_from<Component> T>
  Tweener Tween(Ref<T> target) {
    return Tween(target->GetNode());
  }

  // The handler is a callable or a member function of this component, with the event's arguments or none.
  template <class... Args, class Handler>
  Subscription Listen(Event<Args...>& event, Handler handler) {
    return event.Subscribe(Bind<Args...>(std::move(handler)), this);
  }
  // The same, but deaf while the node is inactive. Call it once, not on each enabling.
  template <class... Args, class Handler>
  Subscription ListenWhileActive(Event<Args...>& event, Handler handler) {
    return event.Subscribe(Bind<Args...>(std::move(handler)), this, true);
  }

  // Wraps a callback that others keep, so that it does nothing once this component is gone.
  template <class Callback>
  auto WhileAlive(Callback callback) {
    return [self = Ref<Component>(this), callback = std::move(callback)](auto&&... args) {
      if (self && !self->IsDestroyed()) callback(std::forward<decltype(args)>(args)...);
    };
  }

 protected:
  virtual void Awake() {}  // Once, when it is first active.
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() { _updates = false; }  // Overrides must not call it: it ends the updates.
  virtual void Arrange() {}                    // After a change in the tree, children before parents.
  virtual void OnDisable() {}
  virtual void OnDestroy() {}  // At the end of the frame, or on quitting, while its references still hold.

 private:
  friend class Engine;
  friend class Node;

  template <class... Args, class Handler>
  auto Bind(Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      return BindMember<Args...>(handler);
    } else if constexpr (std::is_invocable_v<Handler&, Args...>) {
      return handler;
    } else {
      return [handler = std::move(handler)](Args...) mutable { handler(); };
    }
  }
  template <class... Args, class Member, class Self>
  auto BindMember(Member Self::*member) {
    return [self = static_cast<Self*>(this), member]([[maybe_unused]] Args... args) {
      if constexpr (std::is_invocable_v<decltype(member), Self*, Args...>) {
        (self->*member)(args...);
      } else {
        (self->*member)();
      }
    };
  }

  void SyncEnabled();

  Node& _node;
  bool _awake = false, _enabled = false, _started = false, _updates = true;
};
