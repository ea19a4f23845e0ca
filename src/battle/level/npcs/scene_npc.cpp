/*
 * Runs the life of the scene's NPCs: data from the row, then model, then head, and after death a
 * timed removal through the manager. SetData has to run before OnStart, which reads the row, and
 * the head is requested once the model is there. Subclasses hook into these steps: one sells buffs
 * and follows coin and buff events, one opens a feature on a click, and one reports monsters that
 * touch it to the fight manager.
 */
#include "battle/level/npcs/scene_npc.h"

#include <algorithm>

#include "battle/hud/heads/npc_heads.h"
#include "battle/level/battle_panels.h"
#include "battle/level/npcs/scene_npc_manager.h"
#include "battle/level/props/row_values.h"
#include "battle/level/scene_fight_manager.h"
#include "battle/units/model/model_component.h"
#include "battle/units/monsters/scene_monster.h"
#include "battle/units/states/basic_states.h"
#include "battle/units/states/fsm_component.h"
#include "engine/physics/collider.h"
#include "framework/core/events/event_controller.h"
#include "framework/presentation/audio/audio_manager.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/features/feature_registry.h"
#include "game/unlocks/unlock_define.h"

namespace emberwick::battle {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::TimeTaskManager;
using framework::UIMgr;

// A townsperson opens the way into a feature that its unlock names, over the main screen.
void OpenOverTheCity(int32_t unlockId) {
  // The main panel stays if the feature did not open.
  if (game::Features().GoTo().Open(unlockId)) UIMgr::Instance().HidePanel("UIMainPanel");
}

// The number of buffs already bought picks the price, so AddBuyBuffCount moves on to the next one.
int32_t NextBuffPrice() {
  const SceneFightManager& fight = SceneFightManager::Instance();
  return fight.GetBuyBuffNeedCoin(fight.BuyBuffCount());
}

}  // namespace

void SceneNPC::OnAwake() {
  CreateInfo<NPCInfo>();
  SceneFighterObject::OnAwake();
}

void SceneNPC::SetData(int64_t uniqueId, const config::CfgNPCBase& row) {
  // Kept by address, so the row has to outlive the NPC.
  m_cfg = &row;
  m_type = row.NpcType;
  Info()->UniqueId = uniqueId;
  Info()->ConfigId = row.Id;
  AddRowAttributes(*this, row);
  AddAttribute<FloatAttribute>(EPropertyType::PatrolRadius, 0.f);
  Attributes().AddAttribute<Vector3Attribute>(EPropertyType::BornPosition);
}

void SceneNPC::OnStart() {
  Model().LoadModel(m_cfg->ModelName);
  SceneFighterObject::OnStart();
}

void SceneNPC::OnPlayerModelLoaded() {
  SceneFighterObject::OnPlayerModelLoaded();
  LoadHead(HeadAddress(), *this, m_head, {this, &SceneNPC::OnHeadLoaded});
}

void SceneNPC::OnHeadLoaded() {
  m_head->SetNameKey(m_cfg->Name);
  m_head->SetActive(m_type != ENPCType::Gather);
  // What is to be protected shows its bar from the start.
  if (m_type == ENPCType::None) m_head->UpdateHp();
  OnHeadReady();
}

void SceneNPC::SetHp(int64_t hp) {
  // The hp is kept in two places: GetHp reads the info, SceneFightManager::Attack the attribute.
  // Writing one alone would make them disagree at the next blow. The head is missing until it has
  // loaded.
  Info()->HP = hp;
  GetAttribute<LongAttribute>(EPropertyType::Hp)->SetBase(hp);
  if (m_head) m_head->UpdateHp();
}

void SceneNPC::OnClick() {
  if (m_type == ENPCType::PullCard) OpenOverTheCity(game::UnlockDefine::PULLCARD_UNLOCK_ID);
}

void SceneNPC::OnDead() {
  AttackTarget.Reset();
  framework::AudioManager::Instance().PlaySFX("monster_die");
  // A task of no length would never end.
  const float seconds = std::max(CorpseSeconds(), 0.001f);
  m_deadTask = TimeTaskManager::Instance().AddTask(
      {this, [this] { SceneNpcManager::Instance().Del(Info()->UniqueId); }}, seconds);
  SceneFightManager::Instance().OnNPCDead(this);
  SceneFighterObject::OnDead();
}

void SceneNPC::OnDispose() {
  SceneFighterObject::OnDispose();
  DestroyHead(m_head);
  // The task's callback uses this NPC, so it must not outlive one that is removed early.
  TimeTaskManager::Instance().RemoveTask(m_deadTask);
}

void SceneHeroUpgradeNpc::OnStart() {
  SceneNPC::OnStart();
  GameEventController& events = GameEventController::Instance();
  events.AddEvent(EGameEventEnum::FightBattleCoinUpdate, {this, [this](int64_t) { UpdateNeedReward(); }});
  events.AddEvent(EGameEventEnum::SceneFightHeroUnitCountUpdate, {this, [this](int32_t) { UpdateNeedReward(); }});
  events.AddEvent(EGameEventEnum::SceneBuyBuff, {this, [this](int32_t) { UpdateNeedReward(); }});
}

void SceneHeroUpgradeNpc::OnDispose() {
  // The handlers capture this NPC and would otherwise be called on a removed one.
  GameEventController::Instance().RemoveEventsOf(this);
  SceneNPC::OnDispose();
}

void SceneHeroUpgradeNpc::ShowPrice() {
  // Events can come before the head has loaded; nothing is shown then, and OnHeadReady catches up.
  if (auto* head = dynamic_cast<NpcHeroUpgradeHead*>(m_head.Get())) {
    head->ShowPrice(NextBuffPrice(), SceneFightManager::Instance().GetCoin());
  }
}

void SceneHeroUpgradeNpc::UpdateNeedReward() {
  ShowPrice();
  if (IsDead()) return;
  // Coins equal to the price are enough, here as in OnClick.
  if (SceneFightManager::Instance().GetCoin() < NextBuffPrice()) {
    Fsm().FSMNextState<MainCharacterIdleState>();
  } else {
    Fsm().FSMNextState<ChestBoxIdleState>();
  }
}

void SceneHeroUpgradeNpc::OnClick() {
  SceneFightManager& fight = SceneFightManager::Instance();
  // Read once, before AddBuyBuffCount changes it, so the sum checked is the sum taken.
  const int32_t price = NextBuffPrice();
  if (fight.GetCoin() < price) return;
  ShowSelectPanel(EHeroSelectType::SelectBuff);
  UIMgr::Instance().HidePanel("UIMainPanel");
  fight.MinusCoin(price);
  fight.AddBuyBuffCount();
}

void SceneOfflineNPC::OnClick() { OpenOverTheCity(game::UnlockDefine::OFFLINE_REWARD_UNLOCK_ID); }

void SceneNPCEscapCheck::OnStart() {
  SceneNPC::OnStart();
  // The NPC's node must carry a collider.
  GetNode()->GetComponent<engine::Collider>()->SetOnEnter({this, &SceneNPCEscapCheck::OnTriggerEnter});
}

void SceneNPCEscapCheck::OnTriggerEnter(engine::Collider& other) {
  // Whatever enters without being a monster is ignored; OnMonsterEscape then decides whether the
  // escape counts.
  if (auto* monster = other.GetNode()->GetComponent<SceneMonster>()) {
    SceneFightManager::Instance().OnMonsterEscape(monster);
  }
}

}  // namespace emberwick::battle
