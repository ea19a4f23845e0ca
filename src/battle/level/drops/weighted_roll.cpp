#include "battle/level/drops/weighted_roll.h"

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

int32_t DrawPickCount(const std::vector<config::CfgDropNumWeight>& counts) {
  const int32_t total = TotalWeight(counts);
  if (total <= 0) return 0;
  const auto* count = PickWeighted(counts, total);
  return count ? count->Time : 1;
}

}  // namespace emberwick::battle
