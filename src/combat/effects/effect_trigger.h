// Makes an effect of a status fire by itself: at once, at an action point or on a condition.
#pragma once

#include <string>
#include <vector>

#include "combat/conditions/condition_check.h"
#include "combat/entity/combat_entity_base.h"
#include "combat/records/effect_records.h"

namespace emberwick::combat {

class AbilityEffect;

// A child of its effect. It listens on the status's applier, from the first activation until it is destroyed.
class EffectTriggerEventBind : public CombatEntityBase {
 public:
  // Starts listening; an instant effect fires on the carrier each time this is called.
  void EnableTriggerBind();
  void SubstituteParams(const StatusParams& params);

  // Assigns the effect to the target, unless one of the condition checks refuses it.
  void TriggerEffectCheckWithTarget(CombatEntityBase& target);
  // The same, aimed at the ability's owner.
  void TriggerEffectToParent();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  AbilityEffect& ParentEffect() const;
  void StartListening(CombatEntity& owner);
  void Assign(CombatEntityBase* target);

  std::vector<ConditionCheck> m_conditionChecks;
  std::string m_conditionParamValue;
  Handle<CombatEntity> m_listeningOn;
};

}  // namespace emberwick::combat
