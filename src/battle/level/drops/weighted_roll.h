// Weighted draws, for waves, drop groups and monster groups.
#pragma once

#include <functional>
#include <vector>

#include "config/generated/drops.h"

#include "framework/core/random_helper.h"

namespace emberwick::battle {

// Null when the draw falls on what the entries' weights leave of the total.
template <class Entry>
const Entry* PickWeighted(const std::vector<Entry>& entries, int32_t totalWeight) {
  if (entries.empty()) return nullptr;
  int32_t draw = framework::RandomHelper::RandomNumber(0, totalWeight);
  for (const Entry& entry : entries) {
    if (draw < entry.Weight) return &entry;
    draw -= entry.Weight;
  }
  return nullptr;
}

// Takes a picked entry. An entry that it refuses passes the pick on to those after it.
using TakePick = std::function<bool(const config::CfgDropGroupWeight&)>;

// Draws a number of picks, then the picks. An entry that reaches its MaxNum leaves the draw.
void RollPicks(const std::vector<config::CfgDropNumWeight>& counts,
               const std::vector<config::CfgDropGroupWeight>& entries, const TakePick& take);

// Both halves of a row of TbDropGroup or TbMonsterRandomGroup, the certain one first. The row may be null.
template <class Group>
void RollGroup(const Group* group, const TakePick& take) {
  if (!group) return;
  RollPicks(group->DropNumMust, group->DropItemMust, take);
  RollPicks(group->DropNumRandom, group->DropItemRandom, take);
}

}  // namespace emberwick::battle
