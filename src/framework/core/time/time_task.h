// Delayed and repeating callbacks, measured in seconds of game time.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/delegate.h"
#include "engine/base/handle.h"
#include "framework/core/singleton.h"

namespace emberwick::framework {

// Its handle tests false once it has finished or was removed. It also ends when its callbacks' owners are freed.
class TimeTask : public Object {
 public:
  using TimeTaskFun = Delegate<>;

  TimeTask(TimeTaskFun fun, float time, float updateTime, Delegate<> over = {});

  // Advances by `time` seconds, making up every whole interval that passed; true when the task has finished.
  bool Update(float time);

  void Stop() { m_isStopped = true; }
  void Work() { m_isStopped = false; }
  void Destroy();
  // Makes no more calls, but runs on towards `over`.
  void NoUse() { m_fun = {}; }
  void ChangeTargetTime(float time) { m_tagTime = time; }
  void ChangeUpdateTime(float time, bool isResetUpdateTime);

  float GetPassTime() const { return static_cast<float>(m_time); }
  float GetRemainingTime() const { return static_cast<float>(m_tagTime - m_time); }
  float GetToGetherPer() const { return GetPassTime() / m_tagTime; }

 private:
  friend class TimeTaskManager;

  bool IsDue() const { return m_tagTime > 0 && m_time >= m_tagTime; }
  bool IsOrphaned() const { return !m_fun && !m_over && (m_fun.HasOwner() || m_over.HasOwner()); }
  void MakeCalls();

  TimeTaskFun m_fun;
  Delegate<> m_over;
  // Sums of many small frames: in float they drift apart and lose the last call.
  double m_time = 0;
  double m_updateCount = 0;
  float m_tagTime;
  float m_updateTime;
  bool m_isStopped = false;
};

class TimeTaskManager : public Singleton<TimeTaskManager> {
 public:
  // One call after `time` seconds. With a `time` of 0 or less: a call every frame, for ever.
  Handle<TimeTask> AddTask(TimeTask::TimeTaskFun fun, float time) { return AddTask(std::move(fun), time, time); }
  // A call every `updateTime` seconds (every frame for 0 or less), and `over` after `time` (never for 0 or less).
  Handle<TimeTask> AddTask(TimeTask::TimeTaskFun fun, float time, float updateTime, Delegate<> over = {});
  // A one-call task made ahead, which runs no time and makes no call until ListTask lists it: for a caller that knows
  // it will want one in a frame that makes many.
  static std::unique_ptr<TimeTask> MakeTask(TimeTask::TimeTaskFun fun, float time);
  // Lists a task made ahead, from then on as AddTask would have listed a new one. Null does nothing.
  void ListTask(std::unique_ptr<TimeTask> task);
  // The task makes no further call. An empty handle or a finished task is fine.
  void RemoveTask(const Handle<TimeTask>& task);

  // One frame. A task added meanwhile first runs in the next.
  void Update();
  void Stop() { m_isStopped = true; }
  void Start() { m_isStopped = false; }
  // Removes every task.
  void Release();

  // Tasks that may still make a call.
  std::vector<const TimeTask*> Tasks() const;
  size_t TaskCount() const { return Tasks().size(); }

 private:
  std::vector<std::unique_ptr<TimeTask>> m_taskList;
  bool m_isStopped = false;
};

}  // namespace emberwick::framework
