// A drop group's roll, made ready once for the falls of a crowd.
#pragma once

#include <vector>

#include "battle/level/drops/scene_drop_item_data.h"

namespace emberwick::config {
class Tables;
}  // namespace emberwick::config

namespace emberwick::battle {

// Rolls what a RandGroup of the same row rolls, from the same draws and with the same warnings, with the weights of
// the row summed and the rows of what it drops looked up when it is made: a blow on a crowd rolls the group of each
// monster that falls, and would otherwise look every pick's row up again.
class DropRoll {
 public:
  DropRoll(const config::CfgDropGroup& row, const config::Tables& tables);

  // One record for each pick, after those already there: the certain half of the row, then the other.
  void AddTo(DropList& records) const;

 private:
  struct Half {
    Half(const std::vector<config::CfgDropNumWeight>& rowCounts,
         const std::vector<config::CfgDropGroupWeight>& rowEntries, const config::Tables& tables);
    void AddTo(DropList& records) const;

    std::vector<config::CfgDropNumWeight> counts;
    std::vector<config::CfgDropGroupWeight> entries;
    // Null for an entry without a row, which is refused with a warning at each of its picks.
    std::vector<const config::CfgDropBase*> rows;
    int32_t countsWeight;
    int32_t entriesWeight;
    size_t mostPicks;
  };

  Half m_must;
  Half m_random;
};

}  // namespace emberwick::battle
