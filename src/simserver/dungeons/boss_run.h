// One boss run as the server counts it: the hits reported while the run lasts, the levels they pass, one a hit as the
// game passes them, and what the run pays at its end.
#pragma once

#include <cstdint>
#include <vector>

#include "config/generated/dungeons.h"
#include "config/generated/tables.h"

namespace emberwick::simserver::dungeons {

class BossRun {
 public:
  // Not started: it takes no hit.
  BossRun() = default;
  explicit BossRun(const config::Tables& tables);

  bool IsStarted() const { return m_levels != nullptr; }

  // False, counting nothing, for a hit that the run cannot have made: one after the last level was passed, one named
  // for another level than the run's own, or one beyond what the whole run can take. What a hit brings beyond that
  // total is not counted: the run's damage never passes MostDamage.
  bool Hit(int32_t levelId, int64_t damage);

  int64_t TotalDamage() const { return m_totalDamage; }
  int32_t Level() const { return m_level; }
  bool PassedLastLevel() const { return m_passedLast; }
  // The final rewards of the level before the one reached, or of the last level once that is passed.
  std::vector<config::CfgNeedItem> FinalRewards() const;

  // The most of an item that the run's levels have dropped so far: each level from the second drops its first
  // ShowRewards as it is reached.
  int64_t MostDropped(int32_t itemId) const;

  // What the levels can take: the total that passes the last of them, at which the fight ends.
  int64_t MostDamage() const { return m_mostDamage; }

 private:
  const config::TbDailyCopyMapBossLevel* m_levels = nullptr;
  int64_t m_mostDamage = 0;
  int64_t m_totalDamage = 0;
  int32_t m_level = 1;
  bool m_passedLast = false;
};

}  // namespace emberwick::simserver::dungeons
