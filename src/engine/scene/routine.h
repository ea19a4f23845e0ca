// Stepped routines: coroutines that a component hosts and that the frame loop resumes.
//
//   Routine Door::Swing() {
//     co_yield wait::Seconds(0.5f);
//     co_yield Creak();  // another routine, run to its end
//   }
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/task.h"

namespace emberwick::engine {

struct Wait {
  enum class Kind { Frame, FixedStep, EndOfFrame, Seconds, RealSeconds, Condition };

  Kind kind = Kind::Frame;
  float seconds = 0;
  std::function<bool()> condition;
};

namespace wait {

inline Wait NextFrame() { return {}; }
inline Wait FixedStep() { return {Wait::Kind::FixedStep}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
// Goes on at once when the condition already holds.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

}  // namespace wait

// Does nothing until it is started. Like a task, it takes arguments by value and ends when its owner is freed.
class [[nodiscard]] Routine {
 public:
  struct Promise {
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
    std::suspend_always yield_value(Wait next) {
      wait = std::move(next);
      return {};
    }
    std::suspend_always yield_value(Routine inner) {
      nested = std::make_unique<Routine>(std::move(inner));
      return {};
    }

    Lifeline owner;
    Wait wait;
    std::unique_ptr<Routine> nested;
    std::exception_ptr failure;
  };

  template <class... Args>
  struct PromiseOf : Promise {
    explicit PromiseOf(std::remove_reference_t<Args>&... args) { owner = detail::CoroutineOwner<Args...>::Of(args...); }
    Routine get_return_object() { return {std::coroutine_handle<PromiseOf>::from_promise(*this), this}; }
  };

  Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, nullptr)), m_promise(other.m_promise) {}
  ~Routine() {
    if (m_frame) m_frame.destroy();
  }

 private:
  friend class RunningRoutine;

  Routine(std::coroutine_handle<> frame, Promise* promise) : m_frame(frame), m_promise(promise) {}

  std::coroutine_handle<> m_frame;
  Promise* m_promise;
};

// A started routine. It is alive until it ends or is stopped.
class RunningRoutine : public Object {
 public:
  enum class Moment { FixedStep, Update, EndOfFrame };

  explicit RunningRoutine(Routine routine) { m_stack.push_back(std::move(routine)); }

  // From inside the routine itself, it takes effect at the next wait.
  void Stop() { MarkDead(); }

 private:
  friend class RoutineScheduler;

  void Step();
  void StepIfDue(Moment moment);
  bool IsDue(Moment moment) const;
  bool HasLostOwner() const;

  // The innermost routine is last.
  std::vector<Routine> m_stack;
  int64_t m_waitFrame = 0;
  double m_dueTime = 0;
};

using RoutineHandle = Handle<RunningRoutine>;

// Owns the running routines of a world.
class RoutineScheduler {
 public:
  // The first step runs inside this call.
  RoutineHandle Start(Routine routine);
  void Resume(RunningRoutine::Moment moment);
  void Clear();
  // Those that have not ended.
  std::vector<const RunningRoutine*> Running() const;
  size_t Count() const { return Running().size(); }

 private:
  std::vector<std::unique_ptr<RunningRoutine>> m_routines;
};

}  // namespace emberwick::engine

template <class... Args>
struct std::coroutine_traits<emberwick::engine::Routine, Args...> {
  using promise_type = emberwick::engine::Routine::PromiseOf<Args...>;
};
