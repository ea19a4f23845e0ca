// Keeps count of what a generator has placed, and replaces the dead after an interval.
#pragma once

#include <set>

#include "config/generated/monsters.h"
#include "framework/core/time/time_task.h"

namespace emberwick::battle {

class Refill : public Object {
 public:
  // `generate` places one unit and calls Add. An `interval` of 0 or less leaves the wait to the unit's row.
  void Init(int32_t totalNum, float interval, Delegate<> generate);
  // Generates what is missing, now.
  void Fill();
  void Add(int64_t uniqueId) { m_living.insert(uniqueId); }
  void Remove(int64_t uniqueId) { m_living.erase(uniqueId); }
  // Fills after the wait, if the row allows it and no refill is pending.
  void Schedule(const config::CfgRevive& revive);
  void Cancel();

 private:
  int32_t MissingCount() const { return m_totalNum - static_cast<int32_t>(m_living.size()); }

  int32_t m_totalNum = 0;
  float m_interval = 0;
  Delegate<> m_generate;
  std::set<int64_t> m_living;
  Handle<framework::TimeTask> m_createTimer;
};

}  // namespace emberwick::battle
