// The normal attack and its block. The units fight with skills, and leave both unused.
#pragma once

#include <cstdint>

#include "combat/actions/action.h"
#include "engine/base/task.h"

namespace emberwick::combat {

class AttackExecution;

class AttackAction : public ActionExecution {
 public:
  // Winds up for a second, strikes, and ends 0.3 s later.
  GameTask<> ApplyAttackAwait();
  // Strikes on the next frame.
  void ApplyAttack();
  void FinishAction() override;

  Handle<combat::AttackExecution> AttackExecution;

 private:
  bool m_isAwaiting = false;
};

class AttackBlockAction : public ActionExecution {
 public:
  void ApplyBlock();

  Handle<combat::AttackExecution> AttackExecution;
};

// Gives the block ability that carries it a chance, in basis points.
class AbilityProbabilityTriggerComponent : public Component {
 public:
  int32_t Probability = 0;
};

class AttackBlockActionAbility : public ActionAbility<AttackBlockAction> {
 public:
  void TryBlock(CombatEntityBase& action);
  bool IsAbilityEffectTrigger() const;

 protected:
  void Awake() override;
};

}  // namespace emberwick::combat
