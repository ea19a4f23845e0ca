// The one time task of a combat object. Starting a task replaces the one before.
#pragma once

#include <algorithm>
#include <limits>

#include "framework/core/time/time_task.h"

namespace emberwick::combat {

// The holder cancels the slot when it is destroyed.
class TaskSlot {
 public:
  // Exactly one call; at the next tick when the time is not positive.
  void After(float seconds, Delegate<> callback) {
    Every(0, {}, std::max(seconds, std::numeric_limits<float>::min()), std::move(callback));
  }

  // Repeats for the duration, or for ever when that is not positive. The last repeat comes before `onEnd`.
  void Every(float period, Delegate<> callback, float duration = 0, Delegate<> onEnd = {}) {
    Cancel();
    m_task = framework::TimeTaskManager::Instance().AddTask(std::move(callback), duration, period, std::move(onEnd));
  }

  void Cancel() { framework::TimeTaskManager::Instance().RemoveTask(m_task); }

 private:
  Handle<framework::TimeTask> m_task;
};

}  // namespace emberwick::combat
