#include "framework/core/time/time_task.h"

#include <algorithm>

#include "engine/base/arena.h"
#include "engine/base/clock.h"
#include "engine/base/prefetch.h"
#include "framework/core/log/klog.h"

namespace emberwick::framework {
namespace {

// Ten intervals of 0.1f are a hair more than 1.0f. At a task's end, that much of its length is forgiven.
constexpr double kRoundingShare = 1e-6;
// A battle keeps hundreds of tasks, each where it was made, and the frame reads every one of them twice: so the first
// walk asks for a task's memory this many tasks before it gets there, and the second for the lives of its callbacks'
// owners, which it tests.
constexpr size_t kLookAhead = 8;
// So many tasks are a battle's, made and ended by the dozen in every frame: those are made side by side in the arena,
// in the order that the frame walks them. The few that the screens keep stay on the heap, and the arena's pages with
// them stay unasked for.
constexpr size_t kCrowdedTasks = 128;

void CallLogged(const Delegate<>& callback, std::string_view field, std::string_view typeName) {
  try {
    callback();
  } catch (const std::exception& error) {
    KLog::Error("{0} run error, eventName is {1}ex is {2}", field, typeName, error.what());
  }
}

}  // namespace

TimeTask::TimeTask(TimeTaskFun fun, float time, float updateTime, Delegate<> over)
    : m_fun(std::move(fun)), m_over(std::move(over)), m_tagTime(time), m_updateTime(updateTime) {}

bool TimeTask::Update(float time) {
  if (m_isStopped) return false;
  m_time += time;
  m_updateCount += time;
  MakeCalls();
  if (!IsDue()) return false;
  CallLogged(m_over, "m_over", "Delegate");
  return true;
}

void TimeTask::MakeCalls() {
  const double slack = IsDue() ? m_tagTime * kRoundingShare : 0;
  while (m_updateCount + slack >= m_updateTime) {
    CallLogged(m_fun, "m_fun", "TimeTaskFun");
    if (m_updateTime <= 0) return;
    m_updateCount -= m_updateTime;
    const bool isOneShot = m_updateTime == m_tagTime;
    if (isOneShot || !IsAlive()) return;
  }
}

void TimeTask::Destroy() {
  m_fun = {};
  m_over = {};
  m_isStopped = true;
  MarkDead();
}

void TimeTask::ChangeUpdateTime(float time, bool isResetUpdateTime) {
  m_updateTime = time;
  if (isResetUpdateTime) m_updateCount = 0;
}

Handle<TimeTask> TimeTaskManager::AddTask(TimeTask::TimeTaskFun fun, float time, float updateTime, Delegate<> over) {
  const Arena::Scope together(m_taskList.size() >= kCrowdedTasks);
  return m_taskList.emplace_back(std::make_unique<TimeTask>(std::move(fun), time, updateTime, std::move(over))).get();
}

std::unique_ptr<TimeTask> TimeTaskManager::MakeTask(TimeTask::TimeTaskFun fun, float time) {
  const Arena::Scope together;
  return std::make_unique<TimeTask>(std::move(fun), time, time);
}

void TimeTaskManager::ListTask(std::unique_ptr<TimeTask> task) {
  if (task) m_taskList.push_back(std::move(task));
}

void TimeTaskManager::RemoveTask(const Handle<TimeTask>& task) {
  if (task) task->Destroy();
}

void TimeTaskManager::Update() {
  if (m_isStopped) return;
  // As erase_if would, and in its order: a living task moves over the first place still free.
  size_t kept = 0;
  for (size_t i = 0, count = m_taskList.size(); i < count; ++i) {
    if (i + kLookAhead < count) PrefetchBytes(m_taskList[i + kLookAhead].get(), sizeof(TimeTask));
    if (!m_taskList[i]->IsAlive()) continue;
    if (kept != i) m_taskList[kept] = std::move(m_taskList[i]);
    ++kept;
  }
  m_taskList.resize(kept);
  const float deltaTime = Clock::Main().DeltaTime();
  for (size_t i = 0, count = m_taskList.size(); i < count; ++i) {
    if (i + kLookAhead < count) {
      const TimeTask& ahead = *m_taskList[i + kLookAhead];
      ahead.m_fun.Owner().Prefetch();
      ahead.m_over.Owner().Prefetch();
    }
    TimeTask& task = *m_taskList[i];
    if (task.IsOrphaned() || task.Update(deltaTime)) task.Destroy();
  }
}

void TimeTaskManager::Release() {
  for (size_t i = 0; i < m_taskList.size(); ++i) m_taskList[i]->Destroy();
}

std::vector<const TimeTask*> TimeTaskManager::Tasks() const {
  std::vector<const TimeTask*> tasks;
  for (const auto& task : m_taskList) {
    if (task->IsAlive() && !task->IsOrphaned()) tasks.push_back(task.get());
  }
  return tasks;
}

}  // namespace emberwick::framework
