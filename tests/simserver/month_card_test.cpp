#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "simserver/month_card/month_card.h"

namespace emberwick::simserver {
namespace {

constexpr int64_t kHour = 3600 * Clock::kTicksPerSecond;
// Local noon of some day.
constexpr int64_t kNoon = Clock::kUnixEpochTicks + 20'000 * kTicksPerDay + 12 * kHour;

TEST(MonthCardRulesTest, ABuyRunsFromTheLaterOfNowAndTheEnd) {
  struct Case {
    int64_t end;
    int64_t expected;
  };
  const Case cases[] = {
      {0, kNoon + 30 * kTicksPerDay},                         // never bought
      {kNoon - kHour, kNoon + 30 * kTicksPerDay},             // lapsed an hour ago
      {kNoon + 5 * kTicksPerDay, kNoon + 35 * kTicksPerDay},  // still running: extended
  };
  for (const Case& c : cases) EXPECT_EQ(ExtendedEnd(c.end, kNoon, 30), c.expected) << c.end;
}

TEST(MonthCardRulesTest, EverydayRewardsPayOncePerLocalDayWhileTheCardRuns) {
  DBMonthCard card{.Id = 1, .EndTime = kNoon + 2 * kTicksPerDay};
  EXPECT_TRUE(TakeDailyPay(card, kNoon));
  EXPECT_FALSE(TakeDailyPay(card, kNoon + 11 * kHour));  // 23:00, the same day
  EXPECT_TRUE(TakeDailyPay(card, kNoon + 13 * kHour));   // 01:00 the next day
  EXPECT_FALSE(TakeDailyPay(card, kNoon + 14 * kHour));
  // Past the end nothing more comes.
  EXPECT_FALSE(TakeDailyPay(card, card.EndTime + 1));
}

}  // namespace
}  // namespace emberwick::simserver
