/*
 * Rolls rewards in two weighted steps: one draw decides how many picks there are, then each pick
 * draws an item. The must and random halves of a row go through the same GetDropItem, each with
 * its own counts and items. SActiveTreasureBoxDropManager builds one group per table row at
 * construction and afterwards only looks them up.
 */
#include "simserver/items/drop_rand_group.h"

#include "config/generated/treasure_boxes.h"
#include "framework/core/log/klog.h"

namespace emberwick::simserver {
namespace {

int32_t TotalWeight(const auto& entries) {
  int32_t total = 0;
  for (const auto& entry : entries) total += entry.Weight;
  return total;
}

// The entry that one draw over the whole weight lands on (the end for none), and how far into it.
auto Draw(Random& random, auto& entries) {
  const int32_t total = TotalWeight(entries);
  if (total <= 0) return std::pair(entries.end(), 0);
  int32_t draw = random.Range(0, total);
  auto entry = entries.begin();
  // Each entry passed takes its weight off the draw. With weights 10, 30, 60 and a draw of 35, the
  // first leaves 25, which is below 30, so the second is hit with remainder 25.
  for (; entry != entries.end() && draw >= entry->Weight; ++entry) draw -= entry->Weight;
  return std::pair(entry, draw);
}

}  // namespace

std::vector<SPropData> SDropRandGroup::GetDropItemList() const {
  std::vector<SPropData> drops = GetMustDropItemList();
  for (const SPropData& drop : GetRandomDropItemList()) drops.push_back(drop);
  return drops;
}

int32_t SDropRandGroup::GetNum(std::span<const config::CfgDropNumWeight> numbers, bool logDraw) const {
  const auto [drawn, remainder] = Draw(m_context.random, numbers);
  // With no positive total weight there is no count to draw, which means no picks.
  if (drawn == numbers.end()) return 0;
  if (logDraw) framework::KLog::Error("总共随机次数:{0}随机权:{1}", drawn->Time, remainder);
  return drawn->Time;
}

std::vector<SPropData> SDropRandGroup::GetDropItem(const Half& half, bool logDraw) const {
  std::vector<SPropData> drops;
  // Without items to hit, it returns before the number of picks is rolled, so no random draw is
  // spent.
  if (TotalWeight(half.items) <= 0) return drops;
  // MaxNum counts down in this copy, and an entry that reaches 0 leaves it.
  std::vector<config::CfgDropGroupWeight> left(half.items.begin(), half.items.end());
  for (int32_t picks = GetNum(half.numbers, logDraw); picks > 0; --picks) {
    const auto hit = Draw(m_context.random, left).first;
    if (hit == left.end()) break;
    drops.emplace_back(m_context.Tables(), hit->ItemId, hit->DropNum, false);
    // A MaxNum of 0 from the start means no limit. An entry with 2 leaves after its second hit,
    // and later draws run over the smaller total weight, so the others become likelier.
    if (hit->MaxNum > 0 && --hit->MaxNum == 0) left.erase(hit);
  }
  return drops;
}

SActiveTreasureBoxDropManager::SActiveTreasureBoxDropManager(ServerContext& context) {
  for (const auto& row : context.Tables().TbActiveTreasureBoxDrop().DataList()) {
    // The first row with an id wins; try_emplace leaves an existing group as it is.
    m_dropRandGroups.try_emplace(row.Id, context, row);
  }
}

const SDropRandGroup* SActiveTreasureBoxDropManager::GetDropGroup(int32_t id) const {
  const auto found = m_dropRandGroups.find(id);
  return found == m_dropRandGroups.end() ? nullptr : &found->second;
}

std::vector<SPropData> SActiveTreasureBoxDropManager::GetDropItems(int32_t id) const {
  const SDropRandGroup* group = GetDropGroup(id);
  return group ? group->GetDropItemList() : std::vector<SPropData>{};
}

}  // namespace emberwick::simserver
