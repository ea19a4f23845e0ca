// The month cards' rules: a bought card runs for its row's days from its end, or from now when it has lapsed, and pays
// its everyday rewards once on each local day until then. Every time here is in local ticks.
#pragma once

#include <cstdint>
#include <vector>

namespace emberwick::simserver {

struct DBMonthCard {
  int32_t Id = 0;
  int64_t EndTime = 0;  // Local ticks.
  int32_t PaidDay = 0;  // The local day, since 1 January 1970, of the last everyday rewards.
};

inline constexpr int64_t kTicksPerDay = 86'400LL * 10'000'000LL;

// The card's new end: max(now, end) + days.
int64_t ExtendedEnd(int64_t endTicks, int64_t nowTicks, int32_t days);
// The local day of a moment, counted from 1 January 1970.
int32_t LocalDay(int64_t localTicks);
// Whether the card owes today's everyday rewards: it runs now and has not paid them today. Marks them paid.
bool TakeDailyPay(DBMonthCard& card, int64_t nowTicks);

class SRolePlayer;

// What the role keeps under "MonthCards".
std::vector<DBMonthCard>& MonthCards(SRolePlayer& player);

}  // namespace emberwick::simserver
