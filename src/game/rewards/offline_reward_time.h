// How long the role's offline reward has been gathering, for whoever shows it. The feature that collects the reward
// keeps the time of the last collection here.
#pragma once

#include <cstdint>

#include "framework/core/singleton.h"

namespace emberwick::game {

class OfflineRewardTime : public framework::Singleton<OfflineRewardTime> {
 public:
  // Nothing more gathers after this many seconds.
  static constexpr int32_t kMaxSeconds = 12 * 3600;

  // In local ticks; 0 when there was none.
  void SetLastCollected(int64_t localTicks) { m_lastCollected = localTicks; }
  // Whole seconds since the last collection, beyond kMaxSeconds too; 0 when there was none.
  int32_t Elapsed() const;

 private:
  int64_t m_lastCollected = 0;
};

}  // namespace emberwick::game
