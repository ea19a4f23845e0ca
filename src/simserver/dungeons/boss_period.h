// Which daily boss is fought on which day. The first boss of the table comes on the first local day of 1970; each
// lasts its DuringDay days (at least one) and is followed by its NextId. A chain that ends, by a NextId of 0 or of a
// row that is missing, keeps its last boss from then on; a chain that comes back to an earlier boss repeats.
#pragma once

#include <cstdint>

#include "config/generated/dungeons.h"
#include "config/generated/tables.h"
#include "engine/base/clock.h"

namespace emberwick::simserver::dungeons {

struct BossPeriod {
  // Null when the table has no boss.
  const config::CfgDailyCopyMapBossBase* boss = nullptr;
  // Local days since 1 January 1970: the first of the period, and the first after it (INT32_MAX for none).
  int32_t firstDay = 0;
  int32_t endDay = 0;
};

BossPeriod BossOn(const config::Tables& tables, int32_t day);
// On the clock's local day.
BossPeriod BossNow(const config::Tables& tables, const Clock& clock);

// The start of the period's end day, in UTC milliseconds; 0 for a period without end.
int64_t PeriodEndMs(const BossPeriod& period, int utcOffsetSeconds);

}  // namespace emberwick::simserver::dungeons
