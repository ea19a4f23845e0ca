/*
 * Adds up elapsed time and calls back when it reaches the maximum, either once or for each full
 * period. Both modes share one callback slot.
 */
#include "combat/abilities/game_timer.h"

#include <stdexcept>

#include "engine/base/format.h"

namespace emberwick::combat {

GameTimer::GameTimer(float maxTime) : m_maxTime(maxTime) {
  if (maxTime <= 0) throw std::invalid_argument("_maxTime can not be 0 or negative");
}

GameTimer& GameTimer::UpdateAsFinish(float delta, Callback onFinish) {
  if (IsFinished()) return *this;
  m_time += delta;
  if (onFinish) m_onFinish = std::move(onFinish);
  if (IsFinished()) Notify();
  return *this;
}

void GameTimer::UpdateAsRepeat(float delta, Callback onRepeat) {
  if (m_maxTime < delta) {
    throw std::invalid_argument(Format("_maxTime too small, delta:{0} > _maxTime:{1}", delta, m_maxTime));
  }
  m_time += delta;
  if (onRepeat) m_onFinish = std::move(onRepeat);
  // Carries the remainder over: with a period of 1, a time of 0.75 and a step of 0.5 give one call
  // and leave 0.25. The test for a positive maximum prevents an endless loop after SetMaxTime(0).
  while (m_maxTime > 0 && IsFinished()) {
    m_time -= m_maxTime;
    Notify();
  }
}

void GameTimer::Notify() const {
  // A copy, since the callback may replace itself.
  if (const Callback callback = m_onFinish) callback();
}

}  // namespace emberwick::combat
