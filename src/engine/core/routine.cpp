/*
 * Runs coroutines as tasks in one list per run. `RunRoutine` adds a task and resumes it up to its
 * first wait, where `Wait::await_suspend` notes on the current task which coroutine to resume and
 * when. The scheduler's passes resume the tasks that are ready, and `Sweep` frees those that
 * ended. Cancelling only clears the owner, so a routine can cancel itself while its frame is still
 * in use.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"

namespace mindloft {
namespace {

/// Lets a wait end on the frame that reaches it although the frame times add up a hair short.
constexpr double WaitTolerance = 1e-4;

struct Tasks {
  std::vector<std::unique_ptr<Task>> all;
  Task* current = nullptr;
  /// Owns the detached routines.
  Object nobody;
};

}  // namespace

/// A routine that has been started, with the routines it awaits.
class Task : public Object {
 public:
  Task(Ref<Object> owner, Routine routine)
      : m_owner(owner), m_routine(std::move(routine)), m_waiting(m_routine.m_handle) {}

  Ref<Object> Owner() const { return m_owner; }
  bool IsRunning() const { return m_owner && !m_routine.m_handle.done(); }
  void Cancel() { m_owner = nullptr; }

  void Suspend(std::coroutine_handle<> waiting, Wait wait) {
    m_waiting = waiting;
    m_kind = wait.kind;
    m_frame = Time::FrameCount();
    // Needs `m_kind` set already, as `Now` picks its clock by it. `Seconds(0.5f)` at game time 2
    // gives 2.4999.
    m_deadline = Now() + wait.seconds - WaitTolerance;
  }
  bool WaitsForEndOfFrame() const { return m_kind == Wait::Kind::EndOfFrame; }
  // The frame check holds back `NextFrame`, whose deadline has passed from the start.
  bool IsDue() const { return !WaitsForEndOfFrame() && Time::FrameCount() > m_frame && Now() >= m_deadline; }

  void Resume() {
    Task*& current = PerRun<Tasks>().current;
    // Resumes nest when a routine starts another, so the outer task is put back for its own next
    // wait.
    Task* const outer = std::exchange(current, this);
    m_waiting.resume();
    current = outer;
    // An exception that left the outermost routine is kept in its promise and surfaces here.
    if (m_routine.m_handle.done()) Guarded([&] { m_routine.await_resume(); });
  }

 private:
  double Now() const { return m_kind == Wait::Kind::GameTime ? Time::Now() : Time::UnscaledNow(); }

  Ref<Object> m_owner;
  // Declared ahead of `m_waiting`, whose initialiser reads the handle from here.
  Routine m_routine;
  /// The innermost routine, which is the one to resume.
  std::coroutine_handle<> m_waiting;
  Wait::Kind m_kind = Wait::Kind::GameTime;
  long m_frame = 0;
  double m_deadline = 0;
};

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
  PerRun<Tasks>().current->Suspend(waiting, *this);
}

bool RoutineHandle::IsRunning() const { return m_task && m_task->IsRunning(); }

void RoutineHandle::Cancel() const {
  if (m_task) m_task->Cancel();
}

// With an empty owner the routine is destroyed without having run.
RoutineHandle RunRoutine(Ref<Object> owner, Routine routine) {
  if (!owner) return {};
  Task& task = *PerRun<Tasks>().all.emplace_back(std::make_unique<Task>(owner, std::move(routine)));
  task.Resume();
  return RoutineHandle(task);
}

RoutineHandle RunDetached(Routine routine) { return RunRoutine(PerRun<Tasks>().nobody, std::move(routine)); }

void CancelRoutines(const std::function<bool(Object&)>& test) {
  for (const auto& task : PerRun<Tasks>().all) {
    if (task->IsRunning() && test(*task->Owner())) task->Cancel();
  }
}

Routine Delayed(Wait wait, std::function<void()> call) {
  co_await wait;
  call();
}

namespace {

void ResumeWhere(bool (Task::*isReady)() const) {
  const auto& all = PerRun<Tasks>().all;
  // Resumed routines may start others and so move the list's storage, hence the index. The fixed
  // count leaves newcomers for a later pass.
  for (size_t i = 0, count = all.size(); i < count; ++i) {
    Task& task = *all[i];
    if (task.IsRunning() && (task.*isReady)()) task.Resume();
  }
}

}  // namespace

void Scheduler::ResumeDue() { ResumeWhere(&Task::IsDue); }
void Scheduler::ResumeAtEndOfFrame() { ResumeWhere(&Task::WaitsForEndOfFrame); }

void Scheduler::Sweep() {
  // A routine's locals may start or cancel others as they are destroyed, so the list is mended first.
  auto& all = PerRun<Tasks>().all;
  std::vector<std::unique_ptr<Task>> ended;
  for (auto& task : all) {
    if (!task->IsRunning()) ended.push_back(std::move(task));
  }
  std::erase(all, nullptr);
}

// Routines started by locals while these are destroyed stay listed until the next sweep.
void Scheduler::Clear() {
  CancelRoutines([](Object&) { return true; });
  Sweep();
}

size_t Scheduler::Count() { return PerRun<Tasks>().all.size(); }

}  // namespace mindloft
