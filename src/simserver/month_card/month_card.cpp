/*
 * Extends month cards and decides whether a day's rewards are due, storing the last paid day in
 * the card so that a second call that day is refused.
 */
#include "simserver/month_card/month_card.h"
#include "simserver/player/role_sections.h"

#include <algorithm>

#include "engine/base/clock.h"

namespace emberwick::simserver {

// With 3 days left, 30 more end 33 days from now; a card that lapsed 5 days ago ends 30 days from
// now.
int64_t ExtendedEnd(int64_t endTicks, int64_t nowTicks, int32_t days) {
  return std::max(nowTicks, endTicks) + static_cast<int64_t>(days) * kTicksPerDay;
}

int32_t LocalDay(int64_t localTicks) {
  return static_cast<int32_t>((localTicks - Clock::kUnixEpochTicks) / kTicksPerDay);
}

bool TakeDailyPay(DBMonthCard& card, int64_t nowTicks) {
  if (card.EndTime < nowTicks) return false;
  const int32_t today = LocalDay(nowTicks);
  // Also refuses when the clock has gone back to an earlier day.
  if (card.PaidDay >= today) return false;
  card.PaidDay = today;
  return true;
}

}  // namespace emberwick::simserver

// The record of the service, which the role file keeps.
namespace emberwick::simserver {

RECORD_FIELDS(DBMonthCard, Id, EndTime, PaidDay)

namespace {

const KeptRecord<std::vector<DBMonthCard>> kSection({.key = "MonthCards", .part = SavePart::Live, .place = 13});

}  // namespace

std::vector<DBMonthCard>& MonthCards(SRolePlayer& player) { return kSection.Of(player); }

}  // namespace emberwick::simserver
