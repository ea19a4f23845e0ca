/*
 * Lets a hero use up a gather point and turns it into loot or monsters. RequestGather turns away
 * repeated or early requests and passes the rest to GatherManager, which finds the NPC by id,
 * releases what its row names, announces the gathering and then kills the NPC. From there OnDead
 * plays the death effect, and the base class removes the NPC after CorpseSeconds.
 */
#include "battle/level/npcs/scene_gather_npc.h"

#include <algorithm>

#include "battle/level/drops/scene_drop_manager.h"
#include "battle/level/npcs/scene_npc_manager.h"
#include "battle/units/monsters/scene_monster_manager.h"
#include "config/configure_manager.h"
#include "framework/core/log/klog.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::battle {

using framework::KLog;

void SceneGatherNPC::OnStart() {
  m_gatherBaseCfg = config::ConfigureManager::CfgTable().TbGather().GetOrDefault(Info()->ConfigId);
  if (m_gatherBaseCfg) return SceneNPC::OnStart();
  KLog::Error("未找到采集表配置Id:{0}", Info()->ConfigId);
  // It stays listed, but unseen: neither heroes nor monsters must make for it.
  m_type = ENPCType::None;
  SetIsUnderAttack(false);
}

EGatherType SceneGatherNPC::GatherType() const {
  return m_gatherBaseCfg ? static_cast<EGatherType>(m_gatherBaseCfg->GatherType) : EGatherType::None;
}

void SceneGatherNPC::OnPlayerModelLoaded() {
  SceneNPC::OnPlayerModelLoaded();
  // The row is there, since OnStart goes on to load the model just when it has found one. The
  // model may arrive after the gathering, when an idle effect would start on a corpse.
  if (m_gatherBaseCfg->IdleEffect.empty() || IsDead()) return;
  m_idleEffect = AttachEffect(m_gatherBaseCfg->IdleEffect, *this, EAttachPointType::RootPoint);
}

void SceneGatherNPC::RequestGather(int64_t gatherCasterId) {
  // One that a trigger puts at a hero's feet is asked before it has started, and would be used up for nothing.
  if (!m_gatherBaseCfg) return;
  // Gather records the caster, so requests made while the corpse still stands get the tip.
  if (m_gatherCasterId > 0) {
    game::ShowTip("tips_gather_already");
  } else if (gatherCasterId > 0) {
    GatherManager::Instance().Gather(Info()->UniqueId, gatherCasterId);
  }
}

float SceneGatherNPC::CorpseSeconds() const {
  const float usual = SceneNPC::CorpseSeconds();
  // The shorter time wins: against the usual 2 seconds, a GatherTime of 0.5 gives 0.5 and one of 5
  // gives 2.
  return m_gatherBaseCfg ? std::min(usual, m_gatherBaseCfg->GatherTime) : usual;
}

void SceneGatherNPC::OnDead() {
  SceneNPC::OnDead();
  if (m_gatherBaseCfg && !m_gatherBaseCfg->DeadEffect.empty()) {
    PlayEffectAt(m_gatherBaseCfg->DeadEffect, GetPos() + Vec3(0, 0.2f, 0));
  }
  RemoveEffect(m_idleEffect);
}

void SceneGatherNPC::OnDispose() {
  // Covers removal without a death, where OnDead has not taken the effect away.
  RemoveEffect(m_idleEffect);
  SceneNPC::OnDispose();
}

void GatherManager::Gather(int64_t uniqueId, int64_t gatherCasterId) {
  auto* npc = dynamic_cast<SceneGatherNPC*>(SceneNpcManager::Instance().Get(uniqueId));
  if (!npc) return KLog::Error("不存在的Gather UniqueId");

  if (npc->GatherType() == EGatherType::DropItem) {
    for (const int32_t group : npc->GetDropGroup()) SceneDropManager::Instance().DropGroup(group, npc->GetPos());
  } else if (npc->GatherType() == EGatherType::RandomMonster) {
    if (npc->GetMonsterDropGroup().empty()) KLog::Warning("采集物类型为掉落怪物，但是没有配置掉落怪物组");
    SceneMonsterManager::Instance().CreateRandomMonster(npc->GetMonsterDropGroup(), npc->GetPos());
  }
  // The other gather types get here too, having released nothing above. Listeners are told before
  // Dead, so they still see a living NPC.
  framework::GameEventController::Instance().OnEvent(framework::EGameEventEnum::SceneGatherCollect, npc);
  npc->SetGatherId(gatherCasterId);
  npc->Dead();
}

}  // namespace emberwick::battle
