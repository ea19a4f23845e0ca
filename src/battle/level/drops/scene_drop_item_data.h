// One rolled drop.
#pragma once

#include <optional>
#include <vector>

#include "config/generated/drops.h"
#include "engine/base/maths.h"

namespace emberwick::battle {

// A drop row's Type.
enum class EDropType : int32_t { Item = 1001, Buff, Chopper, Wood, Point, SliverChest, GoldChest, DiamondChest };

struct SceneDropItemData {
  SceneDropItemData(int32_t itemId, int32_t itemNum) : ItemId(itemId), ItemNum(itemNum) {}
  // Nothing, after a warning, for a drop without a row.
  static std::optional<SceneDropItemData> FromPick(int32_t itemId, int32_t itemNum);
  // The same, with the row of the drop already looked up: null for none.
  static std::optional<SceneDropItemData> FromPick(int32_t itemId, int32_t itemNum, const config::CfgDropBase* row);

  // Looks the row up; a missing one is logged, and such a record is never dropped.
  void Init();
  void Init(const config::CfgDropBase* row);

  // A key of TbDropBase.
  int32_t ItemId;
  int32_t ItemNum;
  int32_t Type = 0;
  const config::CfgDropBase* DropBaseItem = nullptr;
  // Where it lands.
  Vec3 Pos{0.f};
};

using DropList = std::vector<SceneDropItemData>;

}  // namespace emberwick::battle
