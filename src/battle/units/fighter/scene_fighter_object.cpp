/*
 * Keeps a scene unit and its twin in the combat rules together. Waking creates the twin and the
 * components that the other methods reach through plain pointers, starting binds the twin, and
 * each update copies the unit's position and rotation to it. Buffs arrive through a coroutine that
 * waits for an asset, so m_pendingBuffs records which requests are still wanted when their load
 * ends. Requests to move or idle become state changes in the state machine, while disposal removes
 * the effects, forgets the pending buffs and destroys the twin.
 */
#include "battle/units/fighter/scene_fighter_object.h"

#include <algorithm>

#include "battle/units/buffs/buff_manager.h"
#include "battle/units/model/model_component.h"
#include "battle/units/motion/behavior_component.h"
#include "battle/units/states/basic_states.h"
#include "battle/units/states/fsm_component.h"
#include "combat/abilities/status_ability.h"
#include "config/configure_manager.h"
#include "config/generated/scenes.h"
#include "engine/base/console.h"
#include "engine/physics/collider.h"
#include "framework/presentation/resources/resource_mgr.h"
#include "framework/presentation/scene/node_extensions.h"

namespace emberwick::battle {
namespace {

constexpr float kBodyRadius = 0.5f;
constexpr float kBodyHeight = 2;

}  // namespace

void SceneFighterObject::OnAwake() {
  SceneActorUnit::OnAwake();
  m_combatEntity = framework::Entity::Create<combat::CombatEntity>();
  m_combatEntityAt = m_combatEntity.Get();
  m_combatEntity->SetOwner(*this);

  m_event = AddSceneComponent<SceneObjectEvent>();
  AddSceneComponent<BuffComponent>();
  m_fsm = AddSceneComponent<FSMComponent>();
  m_attributes = AddSceneComponent<AttributeComponent>();
  m_model = AddSceneComponent<ModelComponent>();
  m_model->SetModelLoadHandler(GetNode(), {this, &SceneFighterObject::OnModelAttached});

  // This return ends OnAwake early, so anything that a unit without a capsule also needs must be
  // set up above it.
  if (!InitCollider()) return;
  auto* body = GetNode()->AddComponent<engine::CapsuleCollider>();
  // Half the height, y = 1, puts the foot of the capsule at the node's origin instead of its
  // middle.
  body->SetCenter({0, kBodyHeight / 2, 0});
  body->SetRadius(kBodyRadius);
  body->SetHeight(kBodyHeight);
}

void SceneFighterObject::OnStart() { BindCombatEntity(); }

void SceneFighterObject::OnModelAttached(engine::Node&) {
  // The layer goes on by walking the nodes that exist at this moment, so it has to wait until the
  // model hangs under the unit.
  framework::SetLayerRecursively(*GetNode(), kPlayerLayer);
  m_fsm->ResetAnimat();
  OnPlayerModelLoaded();
}

void SceneFighterObject::OnUpdate() {
  if (!m_combatEntity) return;
  m_combatEntity->SetPosition(GetPos());
  m_combatEntity->SetRotation(GetNode()->LocalRotation());
}

void SceneFighterObject::OnDead() { m_event->OnEvent(ESceneObjectEvent::Dead, this); }

void SceneFighterObject::OnDispose() {
  // RemoveEffect only empties each handle and leaves the map's entries in place, so the map can be
  // walked meanwhile and cleared afterwards.
  for (auto& [name, effect] : m_effectDic) RemoveEffect(effect);
  m_effectDic.clear();
  // A load that is still running finds its serial gone when it resumes, and stops.
  m_pendingBuffs.clear();
  framework::Entity::Destroy(m_combatEntity.Get());
}

// The twin's tree is torn down after the unit's components, and the unit's own first lines say nothing of where the
// twin lies: it is asked for two levels behind the unit.
void SceneFighterObject::AskAheadOfOwnDispose(int level) const {
  // Level 1 asks for the members that hold the handle and the address, level 2 uses them to reach
  // the twin, and from level 3 on the twin's own levels count from 1.
  if (level == 1) {
    __builtin_prefetch(&m_combatEntity);
    __builtin_prefetch(&m_combatEntityAt);
  } else if (level == 2) {
    m_combatEntity.Prefetch();
    if (m_combatEntityAt) m_combatEntityAt->AskAheadOfDestroy(0);
  } else if (const combat::CombatEntity* entity = m_combatEntity.Get()) {
    entity->AskAheadOfDestroy(level - 2);
  }
}

void SceneFighterObject::PlanTouch(combat::TouchPlan& plan) const {
  // The size is that of this class, so fields added by a subclass are not covered here.
  plan.AddBytes(this, sizeof(SceneFighterObject));
  PlanParts(plan);
}

// A blow reads the unit's twin and the twin's points, its attributes, its event table and its model's flash and hurt
// point.
void SceneFighterObject::PlanParts(combat::TouchPlan& plan) const {
  if (const combat::CombatEntity* entity = m_combatEntity.Get()) entity->PlanHit(plan);
  plan.AddBytes(m_event, sizeof(SceneObjectEvent));
  m_attributes->PlanReads(plan);
  if (m_model) m_model->PlanHit(plan);
}

void SceneFighterObject::AskAheadOfTouch() const {
  m_combatEntity.Prefetch();
  if (m_model) m_model->AskAheadOfHit();
}

// A unit can also go with its scene, without being disposed of.
void SceneFighterObject::OnDestroyed() { framework::Entity::Destroy(m_combatEntity.Get()); }

void SceneFighterObject::ReAlive() {
  if (!IsDead()) return;
  // The flag falls before the hook runs, so OnReAlive already sees a living unit.
  SetIsDead(false);
  OnReAlive();
}

GameTask<> SceneFighterObject::AddBuff(int32_t buffId) {
  const config::CfgBuff* row = config::ConfigureManager::CfgTable().TbBuff().GetOrDefault(buffId);
  if (!row) {
    console::Error("AddBuff Error:" + std::to_string(buffId));
    co_return;
  }
  // The serial tells apart two loads of the same buff: AddBuff(7) twice gives {7, 1} and {7, 2},
  // and either can be called off without the other.
  const uint32_t serial = ++m_lastBuffSerial;
  // The entry must stand before the wait, since RemoveBuff and OnDispose call a load off by
  // erasing it.
  m_pendingBuffs.push_back({buffId, serial});
  const auto status =
      co_await framework::ResourceMgr::Instance().LoadAssetASync<combat::StatusConfigObject>(row->ResAsset);

  // Takes out this request's own entry; a count of 0 means that it was called off while the asset
  // loaded.
  const bool isWanted = std::erase_if(m_pendingBuffs, [&](const PendingBuff& buff) { return buff.serial == serial; });
  if (!isWanted || !m_combatEntity) co_return;
  // The effect is shown only if the twin accepted the status.
  if (m_combatEntity->AddBuff(status)) ShowStatusEffect(*status);
}

// A status already on the twin is ended first; only without one does the call cancel a load.
void SceneFighterObject::RemoveBuff(int32_t buffId) {
  if (!m_combatEntity) return;
  const auto isThisBuff = [&](const PendingBuff& buff) { return buff.buffId == buffId; };
  if (m_combatEntity->HasStatus(buffId)) {
    combat::StatusAbility* status = m_combatEntity->GetStatus(buffId);
    // Those on their way were only to restart this one, and must not bring it back.
    if (!status->StatusConfig().CanStack) std::erase_if(m_pendingBuffs, isThisBuff);
    status->EndAbility();
  } else if (const auto pending = std::ranges::find_if(m_pendingBuffs, isThisBuff); pending != m_pendingBuffs.end()) {
    // Just the oldest request goes: after two pending AddBuff(7), one RemoveBuff(7) still lets the
    // second arrive.
    m_pendingBuffs.erase(pending);
  }
}

Vec3 SceneFighterObject::GetAttachPoint(EAttachPointType point) const { return m_model->GetAttachPoint(point); }

engine::Node* SceneFighterObject::GetAttachPointTransform(EAttachPointType point) const {
  return m_model->GetAttachPointTransform(point);
}

void SceneFighterObject::ForbidMove(bool isForbid) {
  // OnAwake here adds no BehaviorComponent, so a unit that has none ignores the request.
  if (auto* behavior = GetComponent<BehaviorComponent>()) behavior->ForbidMove(isForbid);
}

void SceneFighterObject::Move() {
  // A unit that is already moving is left alone, so that repeated calls do not enter the state
  // anew.
  if (m_fsm->IsDeadOrDying() || m_fsm->IsIn(CharacterStateType::MOVE_STATE) || !m_fsm->State().IsCanMove()) return;
  m_fsm->FSMNextState<MainCharacterMoveState>();
}

void SceneFighterObject::PushMove(Vec3 pos) {
  // Unlike Move, a push does not ask whether the current state allows moving; only death or dying
  // stops it.
  if (!m_fsm->IsDeadOrDying()) m_fsm->FSMNextState<MainCharacterPushMoveState>(pos);
}

void SceneFighterObject::KnockBack(Vec3 position) {
  // PushMove changes the state but not the path, so the unit's own walk is ended beforehand.
  if (auto* behavior = GetComponent<BehaviorComponent>()) behavior->Idle();
  PushMove(position);
}

void SceneFighterObject::Idle() {
  if (m_fsm) m_fsm->RequestIdle();
}

void SceneFighterObject::OnEvent(std::string_view name) { m_fsm->FSM().OnEvent(*this, name); }

void SceneFighterObject::Face(Vec3 point) {
  const Vec3 direction = Normalized(Flat(point - GetPos()));
  if (direction != kZero) SetDir(LookRotation(direction));
}

}  // namespace emberwick::battle
