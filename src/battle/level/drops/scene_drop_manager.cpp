#include "battle/level/drops/scene_drop_manager.h"

#include "battle/level/drops/scene_drop_item_manager.h"
#include "battle/level/drops/weighted_roll.h"
#include "battle/units/monsters/scene_monster.h"
#include "config/configure_manager.h"

namespace emberwick::battle {

DropList SceneDropManager::GetDropItems(int32_t id) const {
  DropList drops;
  RollGroup(config::ConfigureManager::CfgTable().TbDropGroup().GetOrDefault(id), [&](const auto& entry) {
    SceneDropItemData drop(entry.ItemId, entry.DropNum);
    drop.Init();
    if (drop.DropBaseItem) drops.push_back(drop);
    return drop.DropBaseItem != nullptr;
  });
  return drops;
}

void SceneDropManager::DropGroup(int32_t id, const Vec3& centre) const {
  SceneDropItemManager::Instance().DropItem(centre, GetDropItems(id));
}

void SceneDropManager::OnFighterDead(SceneFighterObject* fighter) const {
  const auto* monster = dynamic_cast<SceneMonster*>(fighter);
  if (monster && monster->GetDropGroup() != 0) DropGroup(monster->GetDropGroup(), monster->GetPos());
}

}  // namespace emberwick::battle
