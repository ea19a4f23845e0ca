/*
 * Turns the time since the last collection into whole seconds, by the main clock's local ticks.
 */
#include "game/rewards/offline_reward_time.h"

#include "engine/base/clock.h"

namespace emberwick::game {

int32_t OfflineRewardTime::Elapsed() const {
  if (m_lastCollected <= 0) return 0;
  return static_cast<int32_t>((Clock::Main().LocalTicks() - m_lastCollected) / Clock::kTicksPerSecond);
}

}  // namespace emberwick::game
