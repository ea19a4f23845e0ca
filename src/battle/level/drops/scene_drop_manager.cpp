#include "battle/level/drops/scene_drop_manager.h"

#include "battle/level/drops/scene_drop_item_manager.h"
#include "battle/units/monsters/scene_monster.h"
#include "config/configure_manager.h"

namespace emberwick::battle {

std::optional<DropRandGroup> SceneDropManager::GetSceneDropGroup(int32_t id) const {
  const auto* row = config::ConfigureManager::CfgTable().TbDropGroup().GetOrDefault(id);
  return row ? std::optional(DropRandGroup(*row)) : std::nullopt;
}

DropList SceneDropManager::GetDropItems(int32_t id) const {
  const auto group = GetSceneDropGroup(id);
  return group ? group->GetDropItemList() : DropList();
}

void SceneDropManager::DropGroup(int32_t id, const Vec3& centre) const {
  SceneDropItemManager::Instance().DropItem(centre, GetDropItems(id));
}

void SceneDropManager::OnFighterDead(SceneFighterObject* fighter) const {
  const auto* monster = dynamic_cast<SceneMonster*>(fighter);
  if (monster && monster->GetDropGroup() != 0) DropGroup(monster->GetDropGroup(), monster->GetPos());
}

}  // namespace emberwick::battle
