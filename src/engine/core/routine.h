#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/object.h"

namespace mindloft {

/// A coroutine that waits in game time. It does nothing until it is run, or awaited by another routine.
/// Take parameters by value, and write routines as functions: a lambda's captures do not outlive a wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ResumeCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle done) noexcept { return done.promise().caller; }
    };
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
  ~Routine() {
    if (m_handle) m_handle.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(std::coroutine_handle<> caller) {
    m_handle.promise().caller = caller;
    return m_handle;
  }
  void await_resume() const {
    if (m_handle.promise().error) std::rethrow_exception(m_handle.promise().error);
  }

 private:
  friend class Task;
  explicit Routine(Handle handle) : m_handle(handle) {}
  Handle m_handle;
};

/// What a routine can `co_await`. Every wait lasts until the next frame at least, but for `EndOfFrame`.
struct Wait {
  enum class Kind { GameTime, RealTime, EndOfFrame };
  Kind kind;
  float seconds;

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const {}
};
inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
inline Wait NextFrame() { return RealSeconds(0); }
/// Waits until this frame's updates and layout are done.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0}; }

class Task;

/// Names a running routine. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<Task> task) : m_task(task) {}

  bool IsRunning() const;
  /// Stops the routine at its present wait, if it still runs.
  void Cancel() const;

 private:
  Ref<Task> m_task;
};

/// Runs `routine` at once up to its first wait. It ends when `owner` is destroyed, and goes on while the
/// owner is merely inactive.
RoutineHandle RunRoutine(Ref<Object> owner, Routine routine);
/// Runs a routine that nothing but the end of the game stops.
RoutineHandle RunDetached(Routine routine);
/// Stops every routine whose owner passes the test.
void CancelRoutines(const std::function<bool(Object& owner)>& test);

/// Waits, then calls.
Routine Delayed(Wait wait, std::function<void()> call);

}  // namespace mindloft
