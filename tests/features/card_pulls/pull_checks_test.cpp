/*
 * Checks the rules that decide whether a pull may go ahead, as plain functions of a purse with
 * tickets, gems, price and pulls left. A check gives either the number of pulls or the key of the
 * tip that says why not.
 */
#include "features/card_pulls/pull_checks.h"

#include <gtest/gtest.h>

namespace emberwick::card_pulls {
namespace {

constexpr std::string_view kGemsShort = "ui_pullcard_diamon_not_enough";
constexpr std::string_view kNoneLeft = "ui_pullcard_today_pull_count_max";
constexpr std::string_view kTooFewLeft = "ui_pullcard_today_pull_count_small";

// Tickets are looked at first, then gems, then the allowance, so a ticket pays even with no pull
// left.
TEST(PullChecks, ATicketPaysASinglePullWhateverTheGemsAndTheAllowance) {
  const struct {
    const char* why;
    PullPurse purse;
    PullCheck check;
  } cases[] = {
      {"one ticket, no gems", {.tickets = 1, .gems = 0, .price = 100, .left = 0}, {.count = 1}},
      {"gems short", {.tickets = 0, .gems = 99, .price = 100, .left = 5}, {.tip = kGemsShort}},
      {"gems and a pull left", {.tickets = 0, .gems = 100, .price = 100, .left = 1}, {.count = 1}},
      {"gems and none left", {.tickets = 0, .gems = 100, .price = 100, .left = 0}, {.tip = kNoneLeft}},
      {"five left", {.tickets = 0, .gems = 900, .price = 100, .left = 5}, {.count = 1}},
  };
  for (const auto& [why, purse, check] : cases) EXPECT_EQ(CheckPullOne(purse), check) << why;
}

// Fewer than ten tickets count for nothing: with nine, the full 900 gems are still needed. Short
// gems are reported before a used-up allowance, as the last case shows, and one to nine pulls left
// have a tip of their own.
TEST(PullChecks, TenTicketsPayATenPullAndFewerMakeItAGemPull) {
  const struct {
    const char* why;
    PullPurse purse;
    PullCheck check;
  } cases[] = {
      {"one ticket, no gems", {.tickets = 1, .gems = 0, .price = 900, .left = 100}, {.tip = kGemsShort}},
      {"nine tickets and gems", {.tickets = 9, .gems = 900, .price = 900, .left = 10}, {.count = 10}},
      {"five left", {.tickets = 0, .gems = 900, .price = 900, .left = 5}, {.tip = kTooFewLeft}},
      {"none left", {.tickets = 0, .gems = 900, .price = 900, .left = 0}, {.tip = kNoneLeft}},
      {"ten tickets, none left", {.tickets = 10, .gems = 0, .price = 900, .left = 0}, {.count = 10}},
      {"gems short, none left", {.tickets = 0, .gems = 899, .price = 900, .left = 0}, {.tip = kGemsShort}},
  };
  for (const auto& [why, purse, check] : cases) EXPECT_EQ(CheckPullTen(purse), check) << why;
}

TEST(PullChecks, AgainIsOfferedForAGemTenPullOnly) {
  EXPECT_TRUE(CanPullAgain({.tickets = 0, .gems = 900, .price = 900, .left = 10}));
  EXPECT_FALSE(CanPullAgain({.tickets = 0, .gems = 9000, .price = 900, .left = 9}));
  // Thirty tickets would pay for ten pulls, yet again is not offered, since only gems count here.
  EXPECT_FALSE(CanPullAgain({.tickets = 30, .gems = 0, .price = 900, .left = 100}));
}

}  // namespace
}  // namespace emberwick::card_pulls
