/*
 * Builds a combat entity from its components and action abilities, and afterwards serves mostly as
 * the front to them. Calls about statuses, action points and conditions go on to the component in
 * charge, and are dropped or answered with null or false in most cases once that component is
 * gone. Attributes and hit points are read and written through the owning unit. Skills are the
 * exception: the entity registers them itself, under both id and name.
 */
#include "combat/entity/combat_entity.h"

#include <algorithm>
#include <stdexcept>

#include "combat/abilities/attack_ability.h"
#include "combat/abilities/skill_ability.h"
#include "combat/abilities/spell_component.h"
#include "combat/abilities/status_ability.h"
#include "combat/abilities/status_component.h"
#include "combat/actions/attack_action.h"
#include "combat/actions/cure_action.h"
#include "combat/conditions/condition_event_component.h"
#include "combat/entity/action_point_component.h"
#include "combat/formula/damage_formula.h"
#include "engine/base/arena.h"
#include "engine/scene/world.h"

namespace emberwick::combat {

void CombatEntity::Awake() {
  m_actionPoints = AddComponent<ActionPointComponent>();
  AddComponent<ConditionEventComponent>();
  AddComponent<StatusComponent>();
  AddComponent<SpellComponent>();
  AttackAbility = AddChild<combat::AttackAbility>();
  AttackBlockAbility = AddChild<AttackBlockActionAbility>();
  EffectAssignAbility = AddChild<combat::EffectAssignAbility>();
  SpellAbility = AddChild<SpellActionAbility>();
  DamageAbility = AddChild<DamageActionAbility>();
  CureAbility = AddChild<CureActionAbility>();
  AddStatusAbility = AddChild<AddStatusActionAbility>();
  AttackSpellAbility = AddChild<AttackActionAbility>();
}

// With the life handle cleared, Owner() gives null although m_owner still holds its pointer. From
// then on Attribute yields 0 and ReceiveCure does nothing.
void CombatEntity::OnDestroy() { m_ownerLife = {}; }

int64_t CombatEntity::Attribute(EPropertyType property) const {
  const IFighter* owner = Owner();
  return owner ? owner->GetAttributeValue(property).value_or(0) : 0;
}

// The clips and the length of a cast are divided by this factor. Without an owner it is the factor
// for an attack speed of 0.
float CombatEntity::SpeedFactor() const {
  return AttackSpeedFactor(static_cast<int32_t>(Attribute(EPropertyType::AttackSpeed)));
}

SkillAbility* CombatEntity::AttachSkill(int32_t skillId, std::shared_ptr<const SkillConfigObject> config) {
  if (!config) return nullptr;
  // Both keys are checked before the child is made, so a refused skill leaves neither a child nor
  // an entry in just one of the maps.
  if (m_idSkills.contains(skillId) || m_nameSkills.contains(config->Name)) {
    throw std::invalid_argument("A skill with the id " + std::to_string(skillId) + " or the name " + config->Name +
                                " is already attached");
  }
  // The config is passed as a copy, because its name is still read below.
  SkillAbility* skill = AddChild<SkillAbility>(config);
  m_nameSkills[config->Name] = skill;
  m_idSkills[skillId] = skill;
  return skill;
}

// The path is taken by value: it must live in the coroutine across the wait, when the caller's
// string may be gone.
GameTask<SkillAbility*> CombatEntity::LoadSkill(int32_t skillId, std::string path) {
  auto config = co_await engine::World::Current().Assets().LoadAsync<SkillConfigObject>(path);
  // The load's completion runs apart from whatever asked for it: the skill is made beside its entity all the same.
  const Arena::Scope beside(Arena::Holds(this));
  // The entity can be destroyed during the wait, so that is checked before anything is attached. A
  // config that failed to load is turned into null by AttachSkill.
  co_return IsDisposed() ? nullptr : AttachSkill(skillId, std::move(config));
}

// Monsters ask for their skill in every frame: a copy of the handle would write to its record twice.
SkillAbility* CombatEntity::GetSkill(int32_t skillId) const {
  // An id that was never attached and a skill that has since been destroyed both give null.
  const Handle<SkillAbility>* skill = m_idSkills.Find(skillId);
  return skill ? skill->Get() : nullptr;
}

SpellComponent& CombatEntity::Spells() const {
  auto* spells = GetComponent<SpellComponent>();
  if (!spells) throw std::logic_error("A destroyed combat entity cannot cast");
  return *spells;
}

StatusAbility* CombatEntity::AttachStatus(std::shared_ptr<const StatusConfigObject> config) {
  auto* statuses = GetComponent<StatusComponent>();
  return statuses && config ? statuses->AttachStatus(std::move(config)) : nullptr;
}

StatusAbility* CombatEntity::AddBuff(std::shared_ptr<const StatusConfigObject> config) {
  auto* statuses = GetComponent<StatusComponent>();
  // The refresh is tried before anything is attached, so a status that only restarts gets no
  // second instance. It must also come before the config is moved away.
  if (!statuses || !config || statuses->TryRefresh(*config)) return nullptr;
  StatusAbility* status = statuses->AttachStatus(std::move(config));
  // AttachStatus has only registered the instance; without this call it would stay inactive.
  status->Apply(this, {});
  return status;
}

void CombatEntity::OnStatusRemove(StatusAbility& status) {
  if (auto* statuses = GetComponent<StatusComponent>()) statuses->OnStatusRemove(status);
}

bool CombatEntity::HasStatus(int32_t statusTypeId) const {
  const auto* statuses = GetComponent<StatusComponent>();
  return statuses && statuses->Find(statusTypeId);
}

StatusAbility* CombatEntity::GetStatus(int32_t statusTypeId) const {
  if (!HasStatus(statusTypeId)) throw std::out_of_range("No status with the id " + std::to_string(statusTypeId));
  return GetComponent<StatusComponent>()->Find(statusTypeId);
}

void CombatEntity::ListenActionPoint(ActionPointType type, ActionPointHandler handler) {
  // A type without a slot makes AddListener throw, while removing and triggering ignore such a
  // type. Once the entity is disposed, all three do nothing.
  if (ActionPointComponent* points = ActionPoints()) points->AddListener(type, std::move(handler));
}

void CombatEntity::UnListenActionPoint(ActionPointType type, const ActionPointHandler& handler) {
  if (ActionPointComponent* points = ActionPoints()) points->RemoveListener(type, handler);
}

void CombatEntity::TriggerActionPoint(ActionPointType type, CombatEntityBase& action) {
  if (ActionPointComponent* points = ActionPoints()) points->TriggerActionPoint(type, action);
}

void CombatEntity::PlanHit(TouchPlan& plan) const {
  // The entity's own header, which tells whether it is disposed and holds its components, and its owner and points.
  plan.AddBytes(this, sizeof(framework::Entity));
  // One range covers three members because they are declared one after the other. Moving one of
  // them, or putting another between them, would leave part of them outside the range.
  plan.AddBytes(&m_owner, sizeof m_owner + sizeof m_ownerLife + sizeof m_actionPoints);
  if (const ActionPointComponent* points = ActionPoints()) points->PlanHit(plan);
}

void CombatEntity::ListenerCondition(ConditionEventType type, ConditionHandler handler, const std::string& param) {
  if (auto* conditions = GetComponent<ConditionEventComponent>()) {
    conditions->AddListener(type, std::move(handler), param);
  }
}

void CombatEntity::UnListenCondition(const ConditionHandler& handler) {
  // The handler alone tells which listener to drop, so the caller must pass one equal to the one
  // it registered.
  if (auto* conditions = GetComponent<ConditionEventComponent>()) conditions->RemoveListener(handler);
}

void CombatEntity::ReceiveCure(const CureAction& cure) {
  IFighter* owner = Owner();
  if (!owner) return;
  const int64_t hp = Attribute(EPropertyType::Hp);
  // The cure is cut to what is missing: at 90 of 100 hit points, a cure of 25 adds 10.
  owner->SetHp(hp + std::min<int64_t>(Attribute(EPropertyType::HpMax) - hp, cure.CureValue));
}

}  // namespace emberwick::combat
