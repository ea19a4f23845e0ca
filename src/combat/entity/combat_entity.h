// The combat-side twin of a fighting unit: the parent of its skills, statuses, executions and actions.
#pragma once

#include <memory>
#include <string>

#include "combat/actions/action.h"
#include "combat/entity/combat_entity_base.h"
#include "combat/entity/combat_events.h"
#include "combat/owner/fighter.h"
#include "combat/records/ability_records.h"
#include "engine/base/ordered_map.h"
#include "engine/base/task.h"

namespace emberwick::combat {

class ActionPointComponent;
class AttackAbility;
class AttackBlockActionAbility;
class SkillAbility;
class SkillExecution;
class SpellComponent;
class StatusAbility;

// Made with Entity::Create and ended with Entity::Destroy by its unit. Hit points and attributes stay on the unit.
// Any action point may end in the entity's destruction; after that, queries find nothing and triggers do nothing.
class CombatEntity final : public CombatEntityBase, public IPosition {
 public:
  // The unit is both an Object and an IFighter.
  template <class Unit>
  void SetOwner(Unit& unit) {
    m_owner = &unit;
    m_ownerLife = Handle<Object>(&unit);
  }
  // Null once the unit or this entity is gone.
  IFighter* Owner() const { return m_ownerLife ? m_owner : nullptr; }
  // The owner's attribute; 0 without the attribute or the owner.
  int64_t Attribute(EPropertyType property) const;
  float SpeedFactor() const;

  // Null for a null config. Throws std::invalid_argument when the id or the config's name is already attached.
  SkillAbility* AttachSkill(int32_t skillId, std::shared_ptr<const SkillConfigObject> config);
  // Yields null when the asset is missing, or this entity was destroyed meanwhile.
  GameTask<SkillAbility*> LoadSkill(int32_t skillId, std::string path);
  SkillAbility* GetSkill(int32_t skillId) const;
  const OrderedMap<int32_t, Handle<SkillAbility>>& IdSkills() const { return m_idSkills; }
  const OrderedMap<std::string, Handle<SkillAbility>>& NameSkills() const { return m_nameSkills; }
  // Casts the skills. Only for an entity that is alive.
  SpellComponent& Spells() const;

  // Registers a new instance without activating it.
  StatusAbility* AttachStatus(std::shared_ptr<const StatusConfigObject> config);
  // Puts a buff on this entity, as its own applier. Null when it only restarted a status that does not stack.
  StatusAbility* AddBuff(std::shared_ptr<const StatusConfigObject> config);
  void OnStatusRemove(StatusAbility& status);
  bool HasStatus(int32_t statusTypeId) const;
  // The oldest instance. Throws std::out_of_range when there is none.
  StatusAbility* GetStatus(int32_t statusTypeId) const;

  // Listeners run newest first.
  void ListenActionPoint(ActionPointType type, ActionPointHandler handler);
  void UnListenActionPoint(ActionPointType type, const ActionPointHandler& handler);
  void TriggerActionPoint(ActionPointType type, CombatEntityBase& action);
  // Adds the lines that a hit on the entity reads of it and of its points.
  void PlanHit(TouchPlan& plan) const;
  void ListenerCondition(ConditionEventType type, ConditionHandler handler, const std::string& param);
  void UnListenCondition(const ConditionHandler& handler);

  // Raises the owner's hit points by the cure, up to their maximum.
  void ReceiveCure(const CureAction& cure);

  // The execution that is running; casts are refused while there is one.
  Handle<SkillExecution> SpellingExecution;
  // The skill that the unit means to cast next. The rules never read it.
  Handle<SkillAbility> HoldSkillAbility;
  // The union of the bans of all statuses.
  combat::ActionControlType ActionControlType = combat::ActionControlType::None;

  Handle<combat::EffectAssignAbility> EffectAssignAbility;
  Handle<SpellActionAbility> SpellAbility;
  Handle<DamageActionAbility> DamageAbility;
  Handle<CureActionAbility> CureAbility;
  Handle<AddStatusActionAbility> AddStatusAbility;
  Handle<AttackActionAbility> AttackSpellAbility;
  Handle<combat::AttackAbility> AttackAbility;
  Handle<AttackBlockActionAbility> AttackBlockAbility;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The points that every hit passes on both sides, kept as they are attached: they stay until the teardown has
  // taken the components, which ends with the entity disposed, and nothing else removes them.
  ActionPointComponent* ActionPoints() const { return IsDisposed() ? nullptr : m_actionPoints; }

  IFighter* m_owner = nullptr;
  Handle<Object> m_ownerLife;
  ActionPointComponent* m_actionPoints = nullptr;
  OrderedMap<int32_t, Handle<SkillAbility>> m_idSkills;
  OrderedMap<std::string, Handle<SkillAbility>> m_nameSkills;
};

// The unit behind an entity, or null when either is gone.
inline IFighter* FighterOf(const CombatEntity* entity) { return entity ? entity->Owner() : nullptr; }

}  // namespace emberwick::combat
