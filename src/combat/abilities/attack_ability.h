// The normal attack that every combat entity has: one blow for its unit's Attack, which can be blocked.
#pragma once

#include "combat/abilities/ability_entity.h"

namespace emberwick::combat {

class AttackAction;
class AttackExecution;

class AttackAbility : public AbilityEntity {
 public:
  void DeactivateAbility() override {}
  void EndAbility() override {}
  AttackExecution* CreateExecution();

 protected:
  void Awake() override;
};

// Strikes in its first frame, and ends in its second.
class AttackExecution : public CombatEntityBase {
 public:
  explicit AttackExecution(AttackAbility* ability) : m_ability(ability) {}

  void BeginExecute();
  void EndExecute();
  void SetBlocked() { m_beBlocked = true; }

  Handle<combat::AttackAction> AttackAction;

 protected:
  void Update() override;

 private:
  void TryTriggerAttackEffect();

  Handle<AttackAbility> m_ability;
  bool m_beBlocked = false;
  bool m_hasTriggerDamage = false;
};

}  // namespace emberwick::combat
