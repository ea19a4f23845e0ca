/*
 * Keeps timers by id in one map and their ids by due time in another. Start enters a timer in
 * both; Update takes out the ids that are due and hands them to Fire, which completes a wait or
 * schedules a repeat again. Due times are reckoned from m_time's frame time, not from the running
 * clock.
 */
#include "framework/core/time/timer_component.h"

#include <algorithm>
#include <vector>

#include "framework/core/log/klog.h"

namespace emberwick::framework {
namespace {

constexpr int64_t kShortestRepeat = 100;

}  // namespace

GameTask<> TimerService::WaitAsync(int64_t time, OptionalToken token) {
  const TaskSource<> source;
  if (time == 0 || (token && token->IsCancelled())) {
    source.SetResult();
    return source.Task();
  }
  const int64_t id = Start(TimerClass::OnceWaitTimer, time, 0, source);
  return token ? Cancellable(source.Task(), id, *token) : source.Task();
}

// Cancelling fires the timer early, so the waiter resumes as if the time were up. The token is
// taken by value because the coroutine can outlive the call.
GameTask<> TimerService::Cancellable(GameTask<> wait, int64_t id, CancellationToken token) {
  const Delegate<> cancel{this, [this, id] { Fire(id); }};
  token.Add(cancel);
  co_await wait;
  token.Remove(cancel);
}

GameTask<> TimerService::WaitTillAsync(int64_t tillTime, OptionalToken token) {
  // A time already past becomes 0, which WaitAsync finishes at once.
  return WaitAsync(std::max<int64_t>(tillTime - m_time->FrameTime(), 0), std::move(token));
}

int64_t TimerService::NewOnceTimer(int64_t tillTime, int32_t type, std::any args) {
  if (tillTime < m_time->FrameTime()) KLog::Error("new once time too small: {0}", tillTime);
  return Start(TimerClass::OnceTimer, tillTime - m_time->FrameTime(), type, std::move(args));
}

int64_t TimerService::NewFrameTimer(int32_t type, std::any args) {
  // An interval of 0 is due again at the same frame time, but Update has collected its ids by
  // then, so it fires once per Update.
  return Start(TimerClass::RepeatedTimer, 0, type, std::move(args));
}

int64_t TimerService::NewRepeatedTimer(int64_t time, int32_t type, std::any args) {
  if (time < kShortestRepeat) KLog::Error("time too small: {0}", time);
  return Start(TimerClass::RepeatedTimer, time, type, std::move(args));
}

// The id stays in m_idsByDueTime until it is due, and Fire then passes over it.
bool TimerService::Remove(int64_t id) {
  // Dropping a wait unwinds its waiter, which must find the map in order.
  return !m_timerActions.extract(id).empty();
}

void TimerService::Update() {
  // Collected first, so that a wait started by a resumed task lasts until a later frame.
  const auto firstLater = m_idsByDueTime.upper_bound(m_time->FrameTime());
  std::vector<int64_t> due;
  for (auto entry = m_idsByDueTime.begin(); entry != firstLater; ++entry) due.push_back(entry->second);
  m_idsByDueTime.erase(m_idsByDueTime.begin(), firstLater);
  for (const int64_t id : due) Fire(id);
}

int64_t TimerService::Start(TimerClass timerClass, int64_t time, int32_t type, std::any object) {
  Schedule({.Id = ++m_idGenerator, .Class = timerClass, .Object = std::move(object), .Time = time, .Type = type});
  return m_idGenerator;
}

void TimerService::Schedule(TimerAction action) {
  // A repeat counts from the frame that fired it, not from its due time: one of 100 that was due
  // at 1100 but fired at 1130 is next due at 1230.
  action.StartTime = m_time->FrameTime();
  m_idsByDueTime.emplace(action.StartTime + action.Time, action.Id);
  m_timerActions.emplace(action.Id, std::move(action));
}

void TimerService::Fire(int64_t id) {
  const auto entry = m_timerActions.extract(id);
  if (!entry) return;
  TimerAction& action = entry.mapped();
  if (action.Class == TimerClass::OnceWaitTimer) std::any_cast<TaskSource<>&>(action.Object).SetResult();
  // The action keeps its id, so the id that the caller holds still removes the timer after any
  // number of repeats.
  if (action.Class == TimerClass::RepeatedTimer) Schedule(std::move(action));
}

}  // namespace emberwick::framework
