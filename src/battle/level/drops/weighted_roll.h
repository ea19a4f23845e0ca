// Weighted draws, for waves, drop groups and monster groups.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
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

// The total weight of the entries, and the number of picks drawn from counts of a positive total weight.
int32_t DropGroupWeight(const std::vector<config::CfgDropGroupWeight>& entries);
int32_t DrawPickCount(const std::vector<config::CfgDropNumWeight>& counts);
// The same draw from counts whose weights are known to total `totalWeight`.
int32_t DrawPickCount(const std::vector<config::CfgDropNumWeight>& counts, int32_t totalWeight);
int32_t CountsWeight(const std::vector<config::CfgDropNumWeight>& counts);
// The most picks that counts can draw, so that their records are found room for once.
size_t MostPicks(const std::vector<config::CfgDropNumWeight>& counts);

// RollPicks of entries and counts whose weights are already summed: `take` is given the index of the picked entry.
template <class TakePick>
void RollSummedPicks(const std::vector<config::CfgDropNumWeight>& counts, int32_t countsWeight,
                     const std::vector<config::CfgDropGroupWeight>& entries, int32_t entriesWeight, TakePick&& take) {
  int32_t remainingWeight = entriesWeight;
  if (remainingWeight <= 0) return;

  // Groups are short, so the counts mostly fit on the stack.
  constexpr size_t kShortGroup = 16;
  std::array<int32_t, kShortGroup> shortCounts{};
  std::vector<int32_t> longCounts(entries.size() > kShortGroup ? entries.size() : 0);
  const std::span<int32_t> timesPicked = longCounts.empty() ? std::span(shortCounts) : std::span(longCounts);
  const auto isSpent = [&](size_t index) {
    return entries[index].MaxNum > 0 && timesPicked[index] >= entries[index].MaxNum;
  };
  for (int32_t picksLeft = DrawPickCount(counts, countsWeight); picksLeft > 0 && remainingWeight > 0; --picksLeft) {
    int32_t draw = framework::RandomHelper::RandomNumber(0, remainingWeight);
    for (size_t index = 0; index < entries.size(); ++index) {
      const config::CfgDropGroupWeight& entry = entries[index];
      if (isSpent(index)) continue;
      if (draw >= entry.Weight) {
        draw -= entry.Weight;
      } else if (take(index)) {
        ++timesPicked[index];
        if (isSpent(index)) remainingWeight -= entry.Weight;
        break;
      }
    }
  }
}

// Draws a number of picks, then the picks. An entry that reaches its MaxNum leaves the draw. `take` takes a picked
// entry and says whether it did: an entry that it refuses passes the pick on to those after it. A fall of drops rolls
// once for each monster of a crowd, so the taking is compiled into the roll.
template <class TakePick>
void RollPicks(const std::vector<config::CfgDropNumWeight>& counts,
               const std::vector<config::CfgDropGroupWeight>& entries, TakePick&& take) {
  RollSummedPicks(counts, CountsWeight(counts), entries, DropGroupWeight(entries),
                  [&](size_t index) { return take(entries[index]); });
}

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
