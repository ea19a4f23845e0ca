/*
 * Builds the player's team, the NPCs and the follow camera for a scene, and empties the shared
 * battle managers when the scene goes. OnEnter only settles which template to load; the create
 * methods fill the scene later. The team must be made before the camera, which follows the team's
 * node.
 */
#include "app/scenes/logics/team_scene_logic.h"

#include "battle/hud/heads/head_parts.h"
#include "battle/level/chests/scene_chest_manager.h"
#include "battle/level/npcs/scene_npc_manager.h"
#include "battle/level/obstacles/scene_obstacle_manager.h"
#include "battle/level/props/scene_dynamic_show.h"
#include "battle/level/scene_fight_manager.h"
#include "battle/level/traps/scene_trap_manager.h"
#include "battle/level/triggers/scene_trigger_manager.h"
#include "battle/units/heroes/scene_fighter_hero_unit_manager.h"
#include "battle/units/heroes/scene_hero_tower_manager.h"
#include "battle/units/monsters/scene_monster_manager.h"
#include "battle/units/team/team_unit_manager.h"
#include "config/configure_manager.h"
#include "engine/base/clock.h"
#include "engine/scene/world.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/camera/camera_mgr.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/battle_mode/battle_mode.h"
#include "game/role/hero_roster.h"

namespace emberwick::app {

const config::CfgSceneBase& TeamSceneLogic::Row() const {
  // Static, since the method returns a reference that has to outlive the call.
  static const config::CfgSceneBase kNoRow;
  const config::CfgSceneBase* row = config::ConfigureManager::CfgTable().TbSceneBase().GetOrDefault(SceneId());
  return row ? *row : kNoRow;
}

void TeamSceneLogic::OnEnter() { SetSceneName(Row().MapResources); }

game::HeroList TeamSceneLogic::BattleHeroes() const {
  // A mode's list is used even when it is empty; there is no falling back to the roster.
  game::HeroList group = Mode() ? Mode()->Heroes() : game::Roster().GetBattleHeroList();
  if (group.empty()) framework::KLog::Error("Can Not Found GetBattleHeroList, It's Empty");
  return group;
}

battle::MainTeamUnit& TeamSceneLogic::CreateTeam(Vec2 birthPoint, const game::HeroList& battleHeroes) {
  battle::MainTeamUnit& team = *battle::TeamUnitManager::Instance().CreateMainTeamUnit();
  // The point's y becomes depth: (3, 5) is placed at (3, 0, 5).
  team.SetPosition(OnGround(birthPoint));
  // The emptiness test must come first, as front() on an empty list is undefined. With no heroes,
  // or a leader whose IsBattle is unset, the team is still made but gets no hero here.
  if (!battleHeroes.empty() && battleHeroes.front()->IsBattle) {
    const game::HeroPtr& leader = battleHeroes.front();
    battle::SceneFighterHeroUnitManager::Instance().AddNewHero(Clock::Main().NewUniqueId(), leader,
                                                               leader->CfgHeroBase->Position);
  }
  return team;
}

void TeamSceneLogic::CreateNpcs(const battle::SceneConfigData& contents) {
  for (const battle::SceneNPCPointData& point : contents.NPCs) {
    // Each NPC gets an id of its own, even when two points hold the same data.
    battle::SceneNpcManager::Instance().Create(Clock::Main().NewUniqueId(), point);
  }
}

void TeamSceneLogic::CreateMainCamera() {
  const engine::World& world = engine::World::Current();
  const engine::Node* rig = world.Find("CameraVir");
  engine::Node* targetGroup = world.Find("TargetGroup");
  auto* camera = rig ? rig->GetComponent<engine::VirtualCamera>() : nullptr;
  // Both nodes are needed, or the camera is left unaimed. MainTeam() is dereferenced here, so the
  // team has to exist by now.
  if (camera && targetGroup) {
    camera->SetFollow(battle::MainTeam()->GetNode());
    camera->SetLookAt(targetGroup);
  }
  framework::CameraMgr::Instance().SetVirtualCamera(camera);
}

// OnAbandon calls this version by its qualified name, so what a subclass adds in its own OnExit
// does not run at a logout.
void TeamSceneLogic::OnExit() {
  battle::SceneNpcManager::Instance().DestroyObject();
  battle::SceneMonsterManager::Instance().DestroyObject();
  battle::SceneChestManager::Instance().DestroyObject();
  battle::SceneDynamicShowManager::Instance().DestroyObject();
  battle::SceneObstacleManager::Instance().DestroyObject();
  battle::SceneTrapManager::Instance().DestroyObject();
  battle::SceneTriggerManager::Instance().DestroyObject();
  battle::SceneHeroTowerManager::Instance().DestroyObject();
  battle::NumberStamps::Instance().DisposeObject();
  battle::TeamUnitManager::Instance().DisposeMainTeamUnit();
  battle::SceneFighterHeroUnitManager::Instance().DestroyObject();
  battle::SceneFightManager::Instance().OnChangeMap();
}

void TeamSceneLogic::HidePanels(std::initializer_list<const char*> names) {
  for (const char* name : names) framework::UIMgr::Instance().HidePanel(name);
}

}  // namespace emberwick::app
