/*
 * Draws in Init the numbers of the kills that will carry loot, then rolls the scene's drop group
 * in KillMonster for a kill whose number was drawn.
 */
#include "battle/level/drops/scene_fight_drop.h"

#include "battle/level/drops/scene_drop_manager.h"
#include "config/configure_manager.h"
#include "config/generated/scenes.h"
#include "framework/core/log/klog.h"
#include "framework/core/random_helper.h"

namespace emberwick::battle {

using framework::KLog;

void SceneFightDrop::Init(int32_t sceneId) {
  // Cleared before the checks, so a scene that fails one leaves no kill with loot, though
  // m_dropGroupId keeps its former value.
  m_killCountHashSet.clear();
  const auto* scene = config::ConfigureManager::CfgTable().TbSceneBase().GetOrDefault(sceneId);
  if (!scene || scene->MonsterNum == 0) return;
  if (scene->MonsterNum < scene->DropTimes) return KLog::Error("BuildFightDrop Error! MonsterNum < DropTimes");
  m_dropGroupId = scene->DropGroupId;
  for (int32_t drawn = 0; drawn < scene->DropTimes; ++drawn) {
    // The 1 is added because kills are numbered from 1.
    const int32_t kill = framework::RandomHelper::RandomNumber(0, scene->MonsterNum) + 1;
    if (!m_killCountHashSet.insert(kill).second) KLog::Error("BuildFightDrop Error! Already Containt: {0}", kill);
  }
}

void SceneFightDrop::KillMonster(const Vec3& nowKillMonsterPos, int32_t killCount) const {
  if (CarriesLoot(killCount)) SceneDropManager::Instance().DropGroup(m_dropGroupId, nowKillMonsterPos);
}

}  // namespace emberwick::battle
