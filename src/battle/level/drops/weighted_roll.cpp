#include "battle/level/drops/weighted_roll.h"

#include <array>
#include <span>

namespace emberwick::battle {
namespace {

template <class Entry>
int32_t TotalWeight(const std::vector<Entry>& entries) {
  int32_t total = 0;
  for (const Entry& entry : entries) total += entry.Weight;
  return total;
}

int32_t GetNum(const std::vector<config::CfgDropNumWeight>& counts) {
  const int32_t total = TotalWeight(counts);
  if (total <= 0) return 0;
  const auto* count = PickWeighted(counts, total);
  return count ? count->Time : 1;
}

}  // namespace

void RollPicks(const std::vector<config::CfgDropNumWeight>& counts,
               const std::vector<config::CfgDropGroupWeight>& entries, const TakePick& take) {
  int32_t remainingWeight = TotalWeight(entries);
  if (remainingWeight <= 0) return;

  // Groups are short, so the counts mostly fit on the stack.
  constexpr size_t kShortGroup = 16;
  std::array<int32_t, kShortGroup> shortCounts{};
  std::vector<int32_t> longCounts(entries.size() > kShortGroup ? entries.size() : 0);
  const std::span<int32_t> timesPicked = longCounts.empty() ? std::span(shortCounts) : std::span(longCounts);
  const auto isSpent = [&](size_t index) {
    return entries[index].MaxNum > 0 && timesPicked[index] >= entries[index].MaxNum;
  };
  for (int32_t picksLeft = GetNum(counts); picksLeft > 0 && remainingWeight > 0; --picksLeft) {
    int32_t draw = framework::RandomHelper::RandomNumber(0, remainingWeight);
    for (size_t index = 0; index < entries.size(); ++index) {
      const config::CfgDropGroupWeight& entry = entries[index];
      if (isSpent(index)) continue;
      if (draw >= entry.Weight) {
        draw -= entry.Weight;
      } else if (take(entry)) {
        ++timesPicked[index];
        if (isSpent(index)) remainingWeight -= entry.Weight;
        break;
      }
    }
  }
}

}  // namespace emberwick::battle
