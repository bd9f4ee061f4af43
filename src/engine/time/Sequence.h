// Behaviour over time, written as a coroutine and started with Component::Run. A sequence may await the
// waits below, a tween, a Future or another Task. An exception ends that one sequence.
//
// Write sequences as member functions that take their arguments by value, never as capturing lambdas.
// GCC 12 destroys some temporaries of a co_await expression twice: give a braced record or a lambda that
// owns memory a name first, and await on the next line.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

// Something that the scheduler advances: a sequence or a tween.
class Job;

// The handle of a job. Dropping it lets the job run on; assigning over it stops the job first.
class Running {
 public:
  Running() = default;
  explicit Running(std::weak_ptr<Job> job) : _job(std::move(job)) {}
  Running(Running&&) = default;
  Running& operator=(Running&& other);

  void Stop();
  void SetPaused(bool paused);
  void SetSpeed(float speed);  // Tweens only.
  bool IsRunning() const;

 private:
  std::weak_ptr<Job> _job;
};

// What a suspended sequence waits for.
struct Wait {
  enum Kind { Scaled, Real, Frame, FrameEnd, Condition };

  Wait(Kind kind, double seconds = 0) : kind(kind), seconds(seconds) {}

  bool await_ready() const { return kind == Condition && condition(); }
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const {}

  Kind kind;
  double seconds;
  std::function<bool()> condition;
};

// Timed waits last at least until the next frame.
inline Wait Seconds(double seconds) { return {Wait::Scaled, seconds}; }
inline Wait RealSeconds(double seconds) { return {Wait::Real, seconds}; }
inline Wait NextFrame() { return {Wait::Frame}; }
inline Wait EndOfFrame() { return {Wait::FrameEnd}; }

// Tests the condition at once and then every frame.
template <class Predicate>
Wait Until(Predicate condition) {
  static_assert(std::is_trivially_destructible_v<Predicate>, "Capture pointers, Refs or references only.");
  Wait wait(Wait::Condition);
  wait.condition = condition;
  return wait;
}

struct PromiseBase {
  struct ReturnToCaller : std::suspend_always {
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> done) const noexcept {
      ContinueWith(done.promise().caller);
    }
  };

  static void ContinueWith(std::coroutine_handle<> next) noexcept;

  std::suspend_always initial_suspend() const { return {}; }
  ReturnToCaller final_suspend() const noexcept { return {}; }
  void unhandled_exception() { failure = std::current_exception(); }

  std::coroutine_handle<> caller;
  std::exception_ptr failure;
};

template <class T>
struct PromiseResult : PromiseBase {
  void return_value(T value) { result = std::move(value); }
  std::optional<T> result;
};
template <>
struct PromiseResult<void> : PromiseBase {
  void return_void() const {}
};

// A sequence with a result. It does nothing until it is run or awaited.
template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : PromiseResult<T> {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  ~Task() {
    if (_handle) _handle.destroy();
  }

  bool await_ready() const { return _handle.done(); }
  void await_suspend(std::coroutine_handle<> caller) {
    _handle.promise().caller = caller;
    PromiseBase::ContinueWith(_handle);
  }
  T await_resume() {
    if (_handle.promise().failure) std::rethrow_exception(_handle.promise().failure);
    if constexpr (!std::is_void_v<T>) return std::move(*_handle.promise().result);
  }

 private:
  explicit Task(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

  std::coroutine_handle<promise_type> _handle;
};

using Sequence = Task<void>;

// A result that a callback delivers later. Copies share it, and the first Set counts.
template <class T>
class Future {
 public:
  void Set(T value) const {
    if (!IsReady()) *_value = std::move(value);
  }
  bool IsReady() const { return _value->has_value(); }

  bool await_ready() const { return IsReady(); }
  void await_suspend(std::coroutine_handle<> waiting) const {
    Until([this] { return IsReady(); }).await_suspend(waiting);
  }
  T await_resume() const { return **_value; }

 private:
  std::shared_ptr<std::optional<T>> _value = std::make_shared<std::optional<T>>();
};
