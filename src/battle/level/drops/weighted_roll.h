// Weighted draws, for waves, drop groups and monster groups.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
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

// Rolls a row of TbDropGroup or TbMonsterRandomGroup. `Record::FromPick` makes the record of one pick, or refuses it.
template <class Row, class Record>
class RandGroup {
 public:
  explicit RandGroup(const Row& row) : m_dropGroup(&row) {}

  // One record for each pick: the certain half of the row, then the other.
  std::vector<Record> GetDropItemList() const {
    std::vector<Record> records;
    AddDropItemList(records);
    return records;
  }
  // The same, after the records already there, in a list that may have the room for them.
  void AddDropItemList(std::vector<Record>& records) const {
    records.reserve(records.size() + MostPicks(m_dropGroup->DropNumMust) + MostPicks(m_dropGroup->DropNumRandom));
    AddDropItems(m_dropGroup->DropItemMust, m_dropGroup->DropNumMust, records);
    AddDropItems(m_dropGroup->DropItemRandom, m_dropGroup->DropNumRandom, records);
  }
  std::vector<Record> GetMustDropItemList() const {
    std::vector<Record> records;
    records.reserve(MostPicks(m_dropGroup->DropNumMust));
    AddDropItems(m_dropGroup->DropItemMust, m_dropGroup->DropNumMust, records);
    return records;
  }
  std::vector<Record> GetRandomDropItemList() const {
    std::vector<Record> records;
    records.reserve(MostPicks(m_dropGroup->DropNumRandom));
    AddDropItems(m_dropGroup->DropItemRandom, m_dropGroup->DropNumRandom, records);
    return records;
  }

 private:
  // The most picks that one half of the row can draw, so that its records are found room for once.
  static size_t MostPicks(const std::vector<config::CfgDropNumWeight>& counts) {
    int32_t total = 0, most = 1;
    for (const config::CfgDropNumWeight& count : counts) {
      total += count.Weight;
      if (count.Weight > 0) most = std::max(most, count.Time);
    }
    return total > 0 ? static_cast<size_t>(most) : 0;
  }

  static void AddDropItems(const std::vector<config::CfgDropGroupWeight>& entries,
                           const std::vector<config::CfgDropNumWeight>& counts, std::vector<Record>& records) {
    RollPicks(counts, entries, [&](const config::CfgDropGroupWeight& entry) {
      std::optional<Record> record = Record::FromPick(entry.ItemId, entry.DropNum);
      if (record) records.push_back(std::move(*record));
      return record.has_value();
    });
  }

  const Row* m_dropGroup;
};

}  // namespace emberwick::battle
