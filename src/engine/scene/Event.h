// A multicast callback. Components subscribe with Component::Listen, which ends with them. An event may be
// subscribed to, left, raised again or destroyed while it is being raised; a handler that throws is
// logged and the others still run, unless memory has run out.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"

class Component;

// Logs the exception being handled as a fault. One that says that memory or a thread was refused
// (IsOutOfMemory) goes on up, out of the frame.
void ReportEscapedException();

template <class Action>
void Guarded(Action&& action) {
  try {
    action();
  } catch (...) {
    ReportEscapedException();
  }
}

struct Listener {
  Ref<Component> owner;
  bool owned = false, onlyWhileActive = false, left = false;

  bool HasEnded() const;
  bool IsListening() const;
};

// Lets a subscriber leave early. Dropping it changes nothing; assigning over it leaves first.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<Listener> listener) : _listener(std::move(listener)) {}
  Subscription(Subscription&&) = default;
  Subscription& operator=(Subscription&& other);

  void Leave();
  bool IsActive() const;

 private:
  std::weak_ptr<Listener> _listener;
};

class EventBase {
 public:
  EventBase() = default;
  EventBase(const EventBase&) = delete;
  ~EventBase() { Clear(); }

  void Clear();
  bool HasSubscribers() const;

 protected:
  Subscription Add(std::shared_ptr<Listener> listener, Component* owner, bool onlyWhileActive);
  void ForEachListener(void (*call)(Listener&, void*), void* context) const;

 private:
  std::vector<std::shared_ptr<Listener>> _listeners;
};

template <class... Args>
class Event : public EventBase {
 public:
  using Handler = std::function<void(Args...)>;

  // Without an owner the subscription lasts until it is left, which suits static facades and tests.
  Subscription Subscribe(Handler handler, Component* owner = nullptr, bool onlyWhileActive = false) {
    return Add(std::make_shared<Entry>(Listener{}, std::move(handler)), owner, onlyWhileActive);
  }

  void Raise(Args... args) const {
    auto call = [&](Listener& listener) { static_cast<Entry&>(listener).handler(args...); };
    ForEachListener([](Listener& listener, void* c) { (*static_cast<decltype(call)*>(c))(listener); }, &call);
  }

 private:
  struct Entry : Listener {
    Handler handler;
  };
};
