#include "engine/base/task.h"

#include "engine/base/console.h"

namespace emberwick::detail {

TaskStateBase::~TaskStateBase() {
  if (m_failure && !m_failureSeen) console::Guard("task failed", [this] { std::rethrow_exception(m_failure); });
}

// Kept out of line: the waiter's frame may be gone on return, which inlined code must not be optimised across.
void TaskStateBase::Await(std::coroutine_handle<> waiter, Lifeline waiterOwner) {
  if (m_stage == Stage::Abandoned) return waiter.destroy();
  if (m_waiter) throw std::logic_error("a task can be awaited only once");
  m_waiter = waiter;
  m_waiterOwner = std::move(waiterOwner);
}

void TaskStateBase::Finish() {
  m_stage = Stage::Done;
  const auto waiter = std::exchange(m_waiter, nullptr);
  if (!waiter) return;
  if (m_waiterOwner.IsFreed()) return waiter.destroy();
  waiter.resume();
}

void TaskStateBase::Abandon() {
  if (m_stage != Stage::Pending) return;
  m_stage = Stage::Abandoned;
  if (const auto waiter = std::exchange(m_waiter, nullptr)) waiter.destroy();
}

void TaskStateBase::RethrowFailure() {
  m_failureSeen = true;
  if (m_failure) std::rethrow_exception(m_failure);
}

}  // namespace emberwick::detail
