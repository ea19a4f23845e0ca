// What skills, statuses and the normal attack share: an owner, a level, effects and child statuses.
#pragma once

#include <cstdint>
#include <vector>

#include "combat/entity/combat_entity_base.h"
#include "combat/records/ability_records.h"

namespace emberwick::combat {

class AbilityEffectComponent;
class StatusAbility;

class AbilityEntity : public CombatEntityBase {
 public:
  // The entity that carries the ability; null once that is gone.
  CombatEntity* ParentEntity() const;
  // The entity whose attributes the effects use. It differs from the carrier only for a status, and can die first.
  virtual CombatEntity* OwnerEntity() const { return ParentEntity(); }
  AbilityEffectComponent& Effects() const { return *m_effects; }
  const std::vector<Handle<StatusAbility>>& ChildrenStatuses() const { return m_childrenStatuses; }

  virtual void ActivateAbility() { Enable = true; }
  void TryActivateAbility() { ActivateAbility(); }
  virtual void DeactivateAbility() { Enable = false; }
  virtual void EndAbility() = 0;

  bool Enable = false;
  int32_t Level = 1;

 protected:
  // Called once, on waking.
  void BuildEffects(const EffectList& records);
  void AttachChildStatuses(const std::vector<ChildStatus>& children);
  void EndChildStatuses();

 private:
  Handle<AbilityEffectComponent> m_effects;
  std::vector<Handle<StatusAbility>> m_childrenStatuses;
};

}  // namespace emberwick::combat
