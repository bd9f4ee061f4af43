/*
 * Keeps an event's listeners as shared entries and calls those that still listen. A Subscription
 * has only a weak pointer to its entry, so leaving sets a flag there; the entry is skipped from
 * then on and erased by a later Add.
 */
#include "engine/scene/Event.h"

#include <algorithm>
#include <string>

#include "engine/scene/Component.h"
#include "platform/Console.h"
#include "platform/Platform.h"

void ReportEscapedException() {
  // Going on would leave a frame cut short, and the next one would most likely run out again.
  if (IsOutOfMemory(std::current_exception())) throw;
  try {
    throw;
  } catch (const std::exception& e) {
    Console::Fault(std::string("Uncaught exception: ") + e.what());
  } catch (...) {
    Console::Fault("Uncaught exception of an unknown type");
  }
}

// `owned` tells an owner that is gone from one that never was, as `owner` is null in both cases.
bool Listener::HasEnded() const { return left || (owned && (!owner || owner->IsDestroyed())); }

// The owner can be followed here: Add sets `onlyWhileActive` only together with an owner, and
// HasEnded has ruled out a null one.
bool Listener::IsListening() const { return !HasEnded() && (!onlyWhileActive || owner->IsActive()); }

Subscription& Subscription::operator=(Subscription&& other) {
  Leave();
  _listener = std::move(other._listener);
  return *this;
}

void Subscription::Leave() {
  if (auto listener = _listener.lock()) listener->left = true;
}

bool Subscription::IsActive() const {
  const auto listener = _listener.lock();
  return listener && !listener->HasEnded();
}

void EventBase::Clear() {
  // Clearing the list is not enough, because a raise in progress works on its own copy and looks
  // at the flag.
  for (auto& listener : _listeners) listener->left = true;
  _listeners.clear();
}

bool EventBase::HasSubscribers() const {
  return std::ranges::any_of(_listeners, [](const auto& listener) { return listener->IsListening(); });
}

Subscription EventBase::Add(std::shared_ptr<Listener> listener, Component* owner, bool onlyWhileActive) {
  std::erase_if(_listeners, [](const auto& old) { return old->HasEnded(); });
  *listener = {owner, owner != nullptr, owner && onlyWhileActive};
  return Subscription(_listeners.emplace_back(std::move(listener)));
}

void EventBase::ForEachListener(void (*call)(Listener&, void*), void* context) const {
  // A copy, because a handler may change the list or destroy the event.
  for (const auto& listener : std::vector(_listeners))
    if (listener->IsListening()) Guarded([&] { call(*listener, context); });
}
