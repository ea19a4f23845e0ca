// Waits measured in milliseconds of frame time: `co_await TimerComponent::Instance().WaitAsync(300)`.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/base/cancellation.h"
#include "engine/base/handle.h"
#include "engine/base/task.h"
#include "framework/core/time/time_info.h"

namespace emberwick::framework {

enum class TimerClass : int32_t { None, OnceTimer, OnceWaitTimer, RepeatedTimer };

struct TimerAction {
  int64_t Id = 0;
  TimerClass Class = TimerClass::None;
  std::any Object;  // For a wait, the TaskSource to complete.
  int64_t StartTime = 0;
  int64_t Time = 0;
  int32_t Type = 0;
};

class TimerService : public Object {
 public:
  using OptionalToken = std::optional<CancellationToken>;

  explicit TimerService(TimeService& time) : m_time(&time) {}

  // A wait ends inside Update, in order of due time and then of starting. A cancelled wait ends at once, and normally.
  GameTask<> WaitAsync(int64_t time, OptionalToken token = {});
  GameTask<> WaitTillAsync(int64_t tillTime, OptionalToken token = {});
  GameTask<> WaitFrameAsync(OptionalToken token = {}) { return WaitAsync(1, std::move(token)); }

  // These timers call nothing; each is pending until it is due or, when it repeats, until it is removed.
  int64_t NewOnceTimer(int64_t tillTime, int32_t type, std::any args = {});
  int64_t NewFrameTimer(int32_t type, std::any args = {});
  int64_t NewRepeatedTimer(int64_t time, int32_t type, std::any args = {});
  // Whether the timer was pending.
  bool Remove(int64_t id);

  void Update();
  size_t TimerCount() const { return m_timerActions.size(); }

 private:
  int64_t Start(TimerClass timerClass, int64_t time, int32_t type, std::any object);
  void Schedule(TimerAction action);
  void Fire(int64_t id);
  GameTask<> Cancellable(GameTask<> wait, int64_t id, CancellationToken token);

  Handle<TimeService> m_time;
  std::multimap<int64_t, int64_t> m_idsByDueTime;
  std::unordered_map<int64_t, TimerAction> m_timerActions;
  int64_t m_idGenerator = 0;
};

// The waits of battles, on TimeInfo.
class TimerComponent : public Singleton<TimerComponent, TimerService> {
 public:
  TimerComponent() : Singleton(TimeInfo::Instance()) {}
};

// The waits of the network layer, on ClientTimeInfo.
class ClientTimerComponent : public Singleton<ClientTimerComponent, TimerService> {
 public:
  ClientTimerComponent() : Singleton(ClientTimeInfo::Instance()) {}
};

}  // namespace emberwick::framework
