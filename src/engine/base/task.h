// GameTask, the eager single-threaded coroutine, and TaskSource, which turns a callback into one.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/base/object.h"

namespace emberwick {

template <class T = void>
class GameTask;

namespace detail {

// What a task's producer and its one awaiter share.
class TaskStateBase {
 public:
  ~TaskStateBase();

  bool IsDone() const { return m_stage == Stage::Done; }
  bool IsPending() const { return m_stage == Stage::Pending; }
  bool HasFailed() const { return m_failure != nullptr; }

  void Await(std::coroutine_handle<> waiter, Lifeline waiterOwner);
  void SetFailure(std::exception_ptr failure) { m_failure = std::move(failure); }
  void Finish();
  // No result will ever come: the awaiter is unwound without being resumed.
  void Abandon();

 protected:
  void RethrowFailure();

 private:
  enum class Stage { Pending, Done, Abandoned };

  Stage m_stage = Stage::Pending;
  bool m_failureSeen = false;
  std::exception_ptr m_failure;
  std::coroutine_handle<> m_waiter;
  Lifeline m_waiterOwner;
};

template <class T>
class TaskState : public TaskStateBase {
 public:
  T TakeResult() {
    RethrowFailure();
    if constexpr (!std::is_void_v<T>) return std::move(*value);
  }

  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
struct TaskPromiseBase {
  ~TaskPromiseBase() { state->Abandon(); }

  GameTask<T> get_return_object() { return GameTask<T>(state); }
  std::suspend_never initial_suspend() noexcept { return {}; }
  void unhandled_exception() { state->SetFailure(std::current_exception()); }
  std::suspend_never final_suspend() noexcept {
    state->Finish();
    return {};
  }

  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
  Lifeline owner;
};

template <class T>
struct TaskPromiseResult : TaskPromiseBase<T> {
  void return_value(T value) { this->state->value.emplace(std::move(value)); }
};

template <>
struct TaskPromiseResult<void> : TaskPromiseBase<void> {
  void return_void() {}
};

// The owner of a coroutine is the object whose method it is, or its first argument, when that is an Object.
template <class First = void, class... Rest>
struct CoroutineOwner {
  static_assert((!std::is_reference_v<Rest> && ...), "a coroutine outlives its caller: take arguments by value");

  template <class Argument, class... Others>
  static Lifeline Of(Argument& first, Others&...) {
    if constexpr (std::is_convertible_v<Argument*, const Object*>) return Lifeline(&first);
    if constexpr (std::is_convertible_v<Argument, const Object*>) return Lifeline(first);
    return {};
  }
  static Lifeline Of() { return {}; }
};

template <class T, class... Args>
struct TaskPromise : TaskPromiseResult<T> {
  explicit TaskPromise(std::remove_reference_t<Args>&... args) { this->owner = CoroutineOwner<Args...>::Of(args...); }
  // Some compilers leave a lambda's closure out of the arguments.
  TaskPromise()
    requires(sizeof...(Args) > 0)
  = default;
};

}  // namespace detail

// Runs from the call until its first wait. Dropping the task lets it run on; a failure that nobody awaits is logged.
// A method of an Object is never resumed after that object was freed, and neither is whoever awaits it. Write
// coroutines as methods or functions, not as capturing lambdas, whose captures die at the first wait.
template <class T>
class GameTask {
 public:
  GameTask() = default;
  explicit GameTask(std::shared_ptr<detail::TaskState<T>> state) : m_state(std::move(state)) {}

  bool IsDone() const { return m_state && m_state->IsDone(); }
  bool HasFailed() const { return IsDone() && m_state->HasFailed(); }
  // The result of a finished task, for code that polls; throws the task's failure.
  T Result() {
    if (!IsDone()) throw std::logic_error("the task has not finished");
    return m_state->TakeResult();
  }

  bool await_ready() const { return !m_state || m_state->IsDone(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) {
    // Awaiting an abandoned task unwinds the waiter, and this object with it.
    const auto state = m_state;
    state->Await(waiter, waiter.promise().owner);
  }
  T await_resume() { return Result(); }

 private:
  std::shared_ptr<detail::TaskState<T>> m_state;
};

// The producing end of a task. Copies share one result, and the first one given holds. When the last copy goes without
// a result, the awaiter is unwound; so hand the source to whatever will complete it, and await only its Task().
template <class T = void>
class TaskSource {
 public:
  GameTask<T> Task() const { return GameTask<T>(m_producer->state); }
  bool IsDone() const { return !m_producer->state->IsPending(); }

  // Resumes the awaiter inside this call.
  template <class... Value>
  void SetResult(Value&&... value) const {
    const auto state = m_producer->state;
    if (!state->IsPending()) return;
    state->value.emplace(std::forward<Value>(value)...);
    state->Finish();
  }

  void SetFailure(std::exception_ptr failure) const {
    const auto state = m_producer->state;
    if (!state->IsPending()) return;
    state->SetFailure(std::move(failure));
    state->Finish();
  }

 private:
  struct Producer {
    ~Producer() { state->Abandon(); }
    std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
  };

  std::shared_ptr<Producer> m_producer = std::make_shared<Producer>();
};

}  // namespace emberwick

template <class T, class... Args>
struct std::coroutine_traits<emberwick::GameTask<T>, Args...> {
  using promise_type = emberwick::detail::TaskPromise<T, Args...>;
};
