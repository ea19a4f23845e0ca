#include "simserver/local_calendar.h"

namespace emberwick::simserver {
namespace {

constexpr int64_t kTicksPerDay = int64_t{24 * 3600} * Clock::kTicksPerSecond;
constexpr int64_t kDaysPerWeek = 7;
// 1 January 1970 was a Thursday, the fourth day of a week that begins on Monday.
constexpr int64_t kEpochWeekday = 3;

}  // namespace

int32_t LocalDay(const Clock& clock) {
  return static_cast<int32_t>((clock.LocalTicks() - Clock::kUnixEpochTicks) / kTicksPerDay);
}

int64_t PeriodEnd(bool isWeek, int64_t localTicks, int utcOffsetSeconds) {
  const int64_t sinceEpoch = localTicks - Clock::kUnixEpochTicks;
  // Days since 1970, rounded down also before it.
  const int64_t today = sinceEpoch / kTicksPerDay - (sinceEpoch % kTicksPerDay < 0 ? 1 : 0);
  int64_t endDay = today + 1;
  if (isWeek) {
    const int64_t weekday = ((today + kEpochWeekday) % kDaysPerWeek + kDaysPerWeek) % kDaysPerWeek;
    endDay = today - weekday + kDaysPerWeek;
  }
  const int64_t endLocalTicks = endDay * kTicksPerDay;
  return (endLocalTicks - int64_t{utcOffsetSeconds} * Clock::kTicksPerSecond) / Clock::kTicksPerMillisecond;
}

}  // namespace emberwick::simserver
