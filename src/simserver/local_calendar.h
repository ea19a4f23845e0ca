// The local calendar of the server's clock, by which every daily and weekly rule turns.
#pragma once

#include <cstdint>

#include "engine/base/clock.h"

namespace emberwick::simserver {

// Local days since 1 January 1970: a day turns at the server's local midnight.
int32_t LocalDay(const Clock& clock);

// When the local day, or the local week from Monday, that holds the local time `localTicks` ends, in milliseconds
// since 1970.
int64_t PeriodEnd(bool isWeek, int64_t localTicks, int utcOffsetSeconds);

}  // namespace emberwick::simserver
