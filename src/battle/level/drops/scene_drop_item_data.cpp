/*
 * Turns a picked id and number into a drop record tied to its config row, or into nothing when
 * there is no row. One path looks the row up itself, the other takes it from the caller, and both
 * log the same warning.
 */
#include "battle/level/drops/scene_drop_item_data.h"

#include "config/configure_manager.h"
#include "framework/core/log/klog.h"

namespace emberwick::battle {

namespace {

void WarnOfMissingRow(int32_t itemId) { framework::KLog::Warning("构建掉落组数据出错，找不到DropBase Id:{0}", itemId); }

}  // namespace

std::optional<SceneDropItemData> SceneDropItemData::FromPick(int32_t itemId, int32_t itemNum) {
  SceneDropItemData drop(itemId, itemNum);
  drop.Init();
  return drop.DropBaseItem ? std::optional(std::move(drop)) : std::nullopt;
}

std::optional<SceneDropItemData> SceneDropItemData::FromPick(int32_t itemId, int32_t itemNum,
                                                             const config::CfgDropBase* row) {
  if (!row) {
    WarnOfMissingRow(itemId);
    return std::nullopt;
  }
  SceneDropItemData drop(itemId, itemNum);
  // Passing the row on spares a second table lookup.
  drop.Init(row);
  return drop;
}

void SceneDropItemData::Init() {
  const auto* row = config::ConfigureManager::CfgTable().TbDropBase().GetOrDefault(ItemId);
  if (!row) WarnOfMissingRow(ItemId);
  Init(row);
}

// The row is borrowed, not copied. A null one leaves Type as it was, 0 in a new record.
void SceneDropItemData::Init(const config::CfgDropBase* row) {
  DropBaseItem = row;
  if (row) Type = row->Type;
}

}  // namespace emberwick::battle
