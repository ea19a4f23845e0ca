// The base of the components that do the work of one kind of effect record.
#pragma once

#include "combat/entity/combat_entity_base.h"
#include "combat/records/effect_records.h"

namespace emberwick::combat {

class AbilityEffect;
class EffectAssignAction;

// Lasting kinds work in OnEnable and OnDisable, the others when an assignment reaches them.
class EffectComponent : public Component {
 public:
  bool DefaultEnable() const override { return false; }

  // Called whether the component is enabled or not.
  virtual void OnTriggerApplyEffect(EffectAssignAction&) {}
  virtual void SubstituteParams(const StatusParams&) {}
  // A status's repeat runs the enable hook again, without a disable in between.
  void ReEnable();

 protected:
  // The caster of the skill, or the applier of the status; null once it is gone.
  CombatEntity* OwnerEntity() const;
  // The entity that has the skill or the status; null once it is gone.
  CombatEntity* Carrier() const;
};

template <class Record>
class EffectComponentOf : public EffectComponent {
 public:
  // The effect entity keeps the record alive.
  explicit EffectComponentOf(const Record* record) : m_record(*record) {}

 protected:
  const Record& m_record;
};

}  // namespace emberwick::combat
