// How blows, deaths and the other happenings of a level reach the win target, the sections and the server.
#include "battle/level/drops/scene_drop_item.h"
#include "battle/level/npcs/scene_gather_npc.h"
#include "battle/level/obstacles/scene_obstacle.h"
#include "battle/level/props/scene_dynamic_show.h"
#include "battle/level/scene_fight_manager.h"
#include "battle/level/triggers/trigger_executer.h"
#include "battle/units/monsters/scene_monster_manager.h"
#include "battle/units/team/team_unit_manager.h"
#include "combat/actions/damage_action.h"
#include "config/configure_manager.h"
#include "config/generated/heroes.h"
#include "engine/base/console.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/random_helper.h"
#include "game/net/net_mgr.h"
#include "protocol/live/battle.h"

namespace emberwick::battle {

using framework::EGameEventEnum;
using framework::GameEventController;
using game::EBattleEvent;

void SceneFightManager::ListenToLevel() {
  GameEventController& events = GameEventController::Instance();
  events.AddEvent(EGameEventEnum::SceneTriggerExecute, {this, &SceneFightManager::SceneTriggerEvent});
  events.AddEvent(EGameEventEnum::SceneGatherCollect, {this, &SceneFightManager::SceneGatherCollect});
}

void SceneFightManager::TellMode(EBattleEvent kind, int32_t id) const {
  if (m_mode) m_mode->OnEvent(kind, id);
}

void SceneFightManager::Attack(SceneFighterObject* caster, SceneFighterObject* targetFighter, int64_t damage) {
  // Blows that land after the fight has ended, or on a unit already dead, stop here, which keeps
  // one death from being counted twice. Zero is the one amount turned away, so a negative damage
  // raises the hp: 100 - (-20) hands 120 to SetHp.
  if (damage == 0 || !m_isFighting || !targetFighter || targetFighter->IsDead() || !targetFighter->IsUnderAttack()) {
    return;
  }
  // A unit without an Hp attribute counts as having 0, so any positive damage kills it. The result
  // is not clamped here: 30 hp less 50 passes -20 on to SetHp.
  const int64_t hp = targetFighter->GetAttributeValue(EPropertyType::Hp).value_or(0) - damage;
  targetFighter->SetHp(hp);
  if (hp > 0) return;

  targetFighter->Dead();
  // Monster is the kind of SceneMonster and of nothing else.
  const combat::FighterKind kind = targetFighter->Kind();
  if (kind == combat::FighterKind::Hero) {
    // Having no main team counts as having lost it. The question comes after Dead, so the hero who
    // just fell is among those looked at. NPCs need no branch here, since SceneNPC::OnDead reports
    // to OnNPCDead itself.
    if (!MainTeam() || MainTeam()->IsAllHeroDead()) EndFight();
  } else if (kind == combat::FighterKind::Monster) {
    OnMonsterKilled(static_cast<SceneMonster&>(*targetFighter));
  }
}

void SceneFightManager::OnMonsterKilled(SceneMonster& monster) {
  const int32_t configId = monster.Info()->ConfigId;
  const int32_t type = monster.GetMonsterType();
  const bool isBoss = type == monster_type::kBoss;
  GameEventController& events = GameEventController::Instance();

  // Raised before it is sent, so the first kill announces 1, and the drop below works with the
  // same number.
  events.OnEvent(EGameEventEnum::FightBattleKillUpdate, ++m_killMonsterCount);
  if (m_fightTarget->Is<KillMonsterTarget>() || (isBoss && m_fightTarget->Is<KillBossMonsterTarget>())) {
    m_fightTarget->ProgressUpdate(1);
  }
  m_sceneLevelSectionMgr.MonsterDead(configId, type);
  TellMode(EBattleEvent::MonsterDead, configId);
  events.OnEvent(EGameEventEnum::SceneMonsterDead, configId, type);
  SendKillMonster(configId, type);
  if (m_sceneFightDrop.CarriesLoot(m_killMonsterCount)) {
    m_sceneFightDrop.KillMonster(monster.GetPos(), m_killMonsterCount);
  }

  // Asked first, the count spares most kills the search of the target's classes.
  const bool isTargetMet = m_fightTarget->IsComplete() && m_fightTarget->Is<KillTarget>();
  // The end comes last, so that sections, mode, server and drop have heard of the kill while the
  // fight is still open. With m_isKillBossEndFight, a boss ends it even if the target is unmet.
  if (isTargetMet || (isBoss && m_isKillBossEndFight)) EndFight();
}

void SceneFightManager::SendKillMonster(int32_t monsterId, int32_t monsterType) const {
  // Kills in a mode without a server battle type are not reported.
  if (!m_mode->ServerBattleType()) return;
  live::C2S_BattleKillMonster_Test report;
  report.set_monsterid(monsterId);
  report.set_monstertype(monsterType);
  game::NetMgr::Instance().Send(report);
}

void SceneFightManager::OnHeroDead(SceneFighterObject* obj) {
  // One subscription covers one death; a hero that comes back needs a new one to get another show.
  obj->Event().RemoveEvent(ESceneObjectEvent::Dead, {this, &SceneFightManager::OnHeroDead});
  const auto* hero = config::ConfigureManager::CfgTable().TbHeroBase().GetOrDefault(obj->Info()->ConfigId);
  if (!hero) return;
  const Vec3 turn(0, framework::RandomHelper::RandomNumber(-45, 45), 0);
  SceneDynamicShowManager::Instance().Add(hero->Dynamic, obj->GetPos(), turn);
}

void SceneFightManager::OnNPCDead(SceneNPC* sceneNpc) {
  const int32_t configId = sceneNpc->NpcCfg().Id;
  if (m_fightTarget && m_fightTarget->Is<AliveTowerTarget>()) {
    console::Error("AliveTowerTarget");
    // This target is given the config id of the fallen NPC, where the kill and escape targets are
    // given an amount of 1.
    m_fightTarget->ProgressUpdate(configId);
    if (m_fightTarget->Number() >= m_fightTarget->Count()) EndFight();
  }
  TellMode(EBattleEvent::NpcDead, configId);
}

void SceneFightManager::OnMonsterEscape(SceneMonster* monster) {
  // A touch after the fight, or under another kind of target, leaves the monster where it is.
  if (!m_isFighting || !m_fightTarget->Is<PreventEscapeTarget>()) return;
  console::Log("OnMonsterEscape:" + monster->GetNode()->Name());
  // The monster is removed by id instead of through Attack, so OnMonsterKilled does not count it.
  // Its name is logged beforehand, because the pointer may no longer be valid after this line.
  SceneMonsterManager::Instance().Del(monster->Info()->UniqueId);
  m_fightTarget->ProgressUpdate(1);
  GameEventController::Instance().OnEvent(EGameEventEnum::SceneMonsterEscape);
  if (m_fightTarget->Number() >= m_fightTarget->Count()) EndFight();
}

int32_t SceneFightManager::OnOpenObstacle(int32_t type, SceneObstacle* sceneObstacle) {
  const config::CfgObstacle& row = sceneObstacle->Config();
  // Sections go by the row's Id, the mode by its CfgId; the two must not be swapped.
  m_sceneLevelSectionMgr.OpenObstacle(row.Id, row.Type);
  TellMode(EBattleEvent::Obstacle, row.CfgId);
  sceneObstacle->Dead();
  return 0;
}

void SceneFightManager::SceneGatherCollect(SceneGatherNPC* gatherNpc) {
  // The type travels as a number, so reordering EGatherType changes what the sections receive:
  // RandomMonster arrives as 2.
  m_sceneLevelSectionMgr.OpenGather(gatherNpc->NpcCfg().Id, static_cast<int32_t>(gatherNpc->GatherType()));
}

void SceneFightManager::SceneTriggerEvent(const TriggerExecuter& triggerExecuter) {
  if (triggerExecuter.ExecuteType() == TriggerExecuteType::SectionStep) {
    m_sceneLevelSectionMgr.SceneTriggerEventId(triggerExecuter.Config().GenerateId);
  } else if (triggerExecuter.ExecuteType() == TriggerExecuteType::SceneGuideStep) {
    TellMode(EBattleEvent::Trigger, triggerExecuter.Config().GenerateId);
  }
}

void SceneFightManager::SceneDropCollect(SceneDropItem* dropItem) {
  const SceneDropItemData& drop = dropItem->DropItemData();
  m_sceneLevelSectionMgr.SceneDropCollect(drop.ItemId, drop.Type);
  TellMode(EBattleEvent::Collection, drop.ItemId);
}

// SceneMonsterGenerator calls this for each monster it places, before its create handler runs. In
// modes that do not count such hits the monster keeps its head and goes unwatched.
void SceneFightManager::WatchPointMonster(SceneMonster& monster) {
  if (!m_mode || !m_mode->CountsMonsterPointHits()) return;
  monster.SetHeadActive(false);
  monster.Event().AddEvent(ESceneObjectEvent::PreReceiveDamage, {this, &SceneFightManager::OnPointMonsterHit});
}

void SceneFightManager::OnPointMonsterHit(combat::DamageAction* blow) {
  if (!m_isFighting || !m_mode || !blow) return;
  const SceneFighterObject* striker = UnitOf(blow->Creator.Get());
  // The creator may be gone by the time the blow lands; the hit is still passed on, with the
  // origin as its position.
  m_mode->OnMonsterHit(blow->DamageValue, striker ? striker->GetPos() : Vec3(0.f));
}

void SceneFightManager::SetLevelAttribute(float levelAttribute) {
  SceneMonsterManager::Instance().SetLevelAttribute(levelAttribute);
}

}  // namespace emberwick::battle
