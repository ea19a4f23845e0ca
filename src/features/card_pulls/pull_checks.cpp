/*
 * Turns a purse of tickets, gems and remaining pulls into a count to send or the tip that refuses
 * it, where the order of the tests decides which tip wins.
 */
#include "features/card_pulls/pull_checks.h"

namespace emberwick::card_pulls {
namespace {

constexpr int32_t kTen = 10;
constexpr std::string_view kGemsShort = "ui_pullcard_diamon_not_enough";
constexpr std::string_view kNoneLeft = "ui_pullcard_today_pull_count_max";

}  // namespace

PullCheck CheckPullOne(const PullPurse& purse) {
  if (purse.tickets >= 1) return {.count = 1};
  if (purse.gems < purse.price) return {.tip = kGemsShort};
  if (purse.left > 0) return {.count = 1};
  return {.tip = kNoneLeft};
}

PullCheck CheckPullTen(const PullPurse& purse) {
  if (purse.tickets >= kTen) return {.count = kTen};
  if (purse.gems < purse.price) return {.tip = kGemsShort};
  if (purse.left <= 0) return {.tip = kNoneLeft};
  // With enough gems, 4 pulls left give this tip, while 0 left were refused above.
  if (purse.left < kTen) return {.tip = "ui_pullcard_today_pull_count_small"};
  return {.count = kTen};
}

bool CanPullAgain(const PullPurse& purse) { return purse.left >= kTen && purse.gems >= purse.price; }

}  // namespace emberwick::card_pulls
