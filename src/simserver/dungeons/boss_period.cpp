/*
 * Walks the chain of bosses from day 0 to the one whose span holds the given day, and turns the
 * end of that span into a UTC time.
 */
#include "simserver/dungeons/boss_period.h"

#include <algorithm>
#include <climits>
#include <map>

namespace emberwick::simserver::dungeons {
namespace {

constexpr int64_t kSecondsPerDay = 24 * 3600;

int32_t DaysOf(const config::CfgDailyCopyMapBossBase& boss) { return std::max(boss.DuringDay, 1); }

}  // namespace

BossPeriod BossOn(const config::Tables& tables, int32_t day) {
  const auto& bosses = tables.TbDailyCopyMapBossBase();
  if (bosses.DataList().empty()) return {};
  const config::CfgDailyCopyMapBossBase* boss = &bosses.DataList().front();
  int32_t first = 0;
  // The day on which each boss of the chain first came, to find where it repeats.
  std::map<int32_t, int32_t> cameOn;
  for (;;) {
    const int32_t end = first + DaysOf(*boss);
    if (day < end) return {boss, first, end};
    const auto* next = boss->NextId != 0 ? bosses.GetOrDefault(boss->NextId) : nullptr;
    if (!next) return {boss, first, INT32_MAX};
    cameOn.emplace(boss->Id, first);
    first = end;
    boss = next;
    // At a boss met before, whole laps are skipped at once. With A for 2 days and B for 3 in a
    // loop, day 12 comes back to A with first 5 and cycle 5, jumps to 10, and ends on B with first
    // 12 and end 15. The cycle is never 0, as DaysOf gives at least 1.
    if (const auto repeat = cameOn.find(boss->Id); repeat != cameOn.end()) {
      const int32_t cycle = first - repeat->second;
      first += (day - first) / cycle * cycle;
      cameOn.clear();
    }
  }
}

BossPeriod BossNow(const config::Tables& tables, const Clock& clock) {
  const int64_t ticksPerDay = kSecondsPerDay * Clock::kTicksPerSecond;
  return BossOn(tables, static_cast<int32_t>((clock.LocalTicks() - Clock::kUnixEpochTicks) / ticksPerDay));
}

int64_t PeriodEndMs(const BossPeriod& period, int utcOffsetSeconds) {
  if (period.endDay == INT32_MAX) return 0;
  return (int64_t{period.endDay} * kSecondsPerDay - utcOffsetSeconds) * 1000;
}

}  // namespace emberwick::simserver::dungeons
