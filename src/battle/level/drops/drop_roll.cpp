/*
 * Prepares both halves of a drop group's row once, with their weights summed and drop rows looked
 * up, then rolls them as often as asked. AddTo is const and appends to the caller's list, so one
 * DropRoll can serve many falls.
 */
#include "battle/level/drops/drop_roll.h"

#include "battle/level/drops/weighted_roll.h"
#include "config/generated/tables.h"

namespace emberwick::battle {

DropRoll::DropRoll(const config::CfgDropGroup& row, const config::Tables& tables)
    : m_must(row.DropNumMust, row.DropItemMust, tables), m_random(row.DropNumRandom, row.DropItemRandom, tables) {}

void DropRoll::AddTo(DropList& records) const {
  // Makes room for both halves at once, so the list need not grow between them.
  records.reserve(records.size() + m_must.mostPicks + m_random.mostPicks);
  m_must.AddTo(records);
  m_random.AddTo(records);
}

DropRoll::Half::Half(const std::vector<config::CfgDropNumWeight>& rowCounts,
                     const std::vector<config::CfgDropGroupWeight>& rowEntries, const config::Tables& tables)
    : counts(rowCounts),
      entries(rowEntries),
      countsWeight(CountsWeight(rowCounts)),
      entriesWeight(DropGroupWeight(rowEntries)),
      mostPicks(MostPicks(rowCounts)) {
  if (entries.empty()) return;
  const config::TbDropBase& drops = tables.TbDropBase();
  rows.reserve(entries.size());
  // Keeps one row per entry in the same order, nulls included, because AddTo uses a pick's index
  // for both lists.
  for (const config::CfgDropGroupWeight& entry : entries) rows.push_back(drops.GetOrDefault(entry.ItemId));
}

void DropRoll::Half::AddTo(DropList& records) const {
  RollSummedPicks(counts, countsWeight, entries, entriesWeight, [&](size_t index) {
    std::optional<SceneDropItemData> record =
        SceneDropItemData::FromPick(entries[index].ItemId, entries[index].DropNum, rows[index]);
    if (record) records.push_back(std::move(*record));
    // Tells the roller whether this pick gave a record.
    return record.has_value();
  });
}

}  // namespace emberwick::battle
