/*
 * Holds the ids of a generator's living units against a wanted total and calls the generator back
 * once for each one missing, at once or after a wait.
 */
#include "battle/level/generators/refill.h"

namespace emberwick::battle {

using framework::TimeTaskManager;

void Refill::Init(int32_t totalNum, float interval, Delegate<> generate) {
  m_totalNum = totalNum;
  m_interval = interval;
  m_generate = std::move(generate);
}

void Refill::Fill() {
  // Counted once before the loop, so a callback that places nothing cannot keep it running.
  for (int32_t missing = MissingCount(); missing > 0; --missing) m_generate();
}

void Refill::Schedule(const config::CfgRevive& revive) {
  // With no interval, a ReviveValue of 3000 gives 3 seconds.
  const float wait = m_interval > 0 ? m_interval : static_cast<float>(revive.ReviveValue) * 0.001f;
  if (revive.ReviveType == 0 || MissingCount() <= 0 || wait <= 0 || m_createTimer) return;
  m_createTimer = TimeTaskManager::Instance().AddTask({this, &Refill::Fill}, wait);
}

void Refill::Cancel() {
  TimeTaskManager::Instance().RemoveTask(m_createTimer);
  m_living.clear();
  m_totalNum = 0;
}

}  // namespace emberwick::battle
