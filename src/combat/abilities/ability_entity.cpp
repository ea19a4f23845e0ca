/*
 * Holds the machinery that abilities share: finding a living carrier, building the effect
 * component, and attaching and ending child statuses.
 */
#include "combat/abilities/ability_entity.h"

#include <utility>

#include "combat/abilities/status_ability.h"
#include "combat/effects/ability_effect_component.h"
#include "combat/entity/combat_entity.h"

namespace emberwick::combat {

CombatEntity* AbilityEntity::ParentEntity() const {
  auto* carrier = GetParent<CombatEntity>();
  return carrier && carrier->IsAlive() ? carrier : nullptr;
}

void AbilityEntity::BuildEffects(const EffectList& records) {
  m_effects = AddComponent<AbilityEffectComponent>(records);
}

void AbilityEntity::AttachChildStatuses(const std::vector<ChildStatus>& children) {
  for (const ChildStatus& child : children) {
    // An instant effect of an earlier child may have killed the carrier.
    if (IsDisposed()) return;
    StatusAbility* status = ParentEntity()->AttachStatus(child.StatusConfigObject.Get());
    if (!status) continue;
    status->IsChildStatus = true;
    // Recorded before Apply, so that if applying it ends this ability, EndChildStatuses finds this
    // child too.
    m_childrenStatuses.emplace_back(status);
    status->Apply(OwnerEntity(), child.Params);
  }
}

void AbilityEntity::EndChildStatuses() {
  // The list is emptied before the loop, so a nested call finds nothing left to end.
  for (const Handle<StatusAbility>& status : std::exchange(m_childrenStatuses, {})) {
    if (status) status->EndAbility();
  }
}

}  // namespace emberwick::combat
