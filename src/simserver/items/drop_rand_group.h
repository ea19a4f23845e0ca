// The weighted roll behind chest cards, treasure boxes and card pulls.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "config/generated/drops.h"
#include "simserver/items/item.h"
#include "simserver/server_context.h"

namespace emberwick::simserver {

// Rolls any table row that has the four drop lists. The row must outlive the group.
class SDropRandGroup {
 public:
  SDropRandGroup(ServerContext& context, const auto& row)
      : m_context(context),
        m_must{row.DropNumMust, row.DropItemMust},
        m_random{row.DropNumRandom, row.DropItemRandom} {}

  // One entry for each pick, never merged: those of the must part, then those of the random part.
  std::vector<SPropData> GetDropItemList() const;
  std::vector<SPropData> GetMustDropItemList() const { return GetDropItem(m_must); }
  std::vector<SPropData> GetRandomDropItemList() const { return GetDropItem(m_random); }
  // Rolls the must part and logs how its number of picks came about, for tuning a table.
  std::vector<SPropData> Test() const { return GetDropItem(m_must, true); }

 private:
  struct Half {
    std::span<const config::CfgDropNumWeight> numbers;
    std::span<const config::CfgDropGroupWeight> items;
  };

  int32_t GetNum(std::span<const config::CfgDropNumWeight> numbers, bool logDraw) const;
  std::vector<SPropData> GetDropItem(const Half& half, bool logDraw = false) const;

  ServerContext& m_context;
  Half m_must;
  Half m_random;
};

using SPullCardDropRandGroup = SDropRandGroup;

class SActiveTreasureBoxDropManager {
 public:
  explicit SActiveTreasureBoxDropManager(ServerContext& context);

  const SDropRandGroup* GetDropGroup(int32_t id) const;
  // Empty for an unknown id.
  std::vector<SPropData> GetDropItems(int32_t id) const;

 private:
  std::map<int32_t, SDropRandGroup> m_dropRandGroups;
};

}  // namespace emberwick::simserver
