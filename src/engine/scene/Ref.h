// A weak reference to a node or component. It reads as empty once its target is gone, and using an empty
// one throws, which ends the current handler or sequence. It is as cheap to copy as a pointer.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  static std::size_t LiveCount();

 protected:
  Object();
  virtual ~Object();

 private:
  template <class>
  friend class Ref;

  [[noreturn]] static void ThrowEmpty();

  // A slot's generation rises when its object dies, which outdates every reference to it.
  static std::vector<std::uint32_t>& _generations;
  std::uint32_t _slot;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : Ref(&target) {}
  Ref(T* target) : _target(target) {
    if (!target) return;
    _slot = static_cast<const Object*>(target)->_slot;
    _generation = Object::_generations[_slot];
  }
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(Ref<U> other) : Ref(other.Get()) {}

  T* Get() const { return _target && Object::_generations[_slot] == _generation ? _target : nullptr; }
  explicit operator bool() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Get()) Object::ThrowEmpty();
    return *_target;
  }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* _target = nullptr;
  std::uint32_t _slot = 0, _generation = 0;
};
