// A countdown that its holder advances by hand.
#pragma once

#include <functional>

namespace emberwick::combat {

class GameTimer {
 public:
  using Callback = std::function<void()>;

  // Throws std::invalid_argument unless the maximum is positive.
  explicit GameTimer(float maxTime);

  bool IsFinished() const { return m_maxTime <= m_time; }
  bool IsRunning() const { return m_time < m_maxTime; }
  float Time() const { return m_time; }
  float MaxTime() const { return m_maxTime; }
  void SetMaxTime(float maxTime) { m_maxTime = maxTime; }
  void Reset() { m_time = 0; }

  // Calls back once, in the update that crosses the maximum. A given callback replaces the stored one.
  GameTimer& UpdateAsFinish(float delta, Callback onFinish = {});
  // Calls back once for every full period. Throws std::invalid_argument when the step is longer than a period.
  void UpdateAsRepeat(float delta, Callback onRepeat = {});

  void OnFinish(Callback callback) { m_onFinish = std::move(callback); }
  void OnRepeat(Callback callback) { m_onFinish = std::move(callback); }

 private:
  void Notify() const;

  float m_maxTime;
  float m_time = 0;
  Callback m_onFinish;
};

}  // namespace emberwick::combat
