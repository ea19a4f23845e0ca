/*
 * Sums weights and draws pick counts for the templates of the header, which call these functions
 * to size and start their rolls.
 */
#include "battle/level/drops/weighted_roll.h"

#include <algorithm>

namespace emberwick::battle {
namespace {

template <class Entry>
int32_t TotalWeight(const std::vector<Entry>& entries) {
  int32_t total = 0;
  for (const Entry& entry : entries) total += entry.Weight;
  return total;
}

}  // namespace

int32_t DropGroupWeight(const std::vector<config::CfgDropGroupWeight>& entries) { return TotalWeight(entries); }

int32_t CountsWeight(const std::vector<config::CfgDropNumWeight>& counts) { return TotalWeight(counts); }

int32_t DrawPickCount(const std::vector<config::CfgDropNumWeight>& counts) {
  return DrawPickCount(counts, TotalWeight(counts));
}

int32_t DrawPickCount(const std::vector<config::CfgDropNumWeight>& counts, int32_t totalWeight) {
  if (totalWeight <= 0) return 0;
  const auto* count = PickWeighted(counts, totalWeight);
  // Null means that the draw fell beyond the entries' weights, which makes one pick.
  return count ? count->Time : 1;
}

size_t MostPicks(const std::vector<config::CfgDropNumWeight>& counts) {
  // `most` starts at 1 to cover that single pick; counts of (Time 2, Weight 3) and (Time 5, Weight
  // 0) give 2.
  int32_t total = 0, most = 1;
  for (const config::CfgDropNumWeight& count : counts) {
    total += count.Weight;
    if (count.Weight > 0) most = std::max(most, count.Time);
  }
  return total > 0 ? static_cast<size_t>(most) : 0;
}

}  // namespace emberwick::battle
