// One cast of a skill, from PreSpell to PostSpell.
#pragma once

#include <vector>

#include "combat/actions/action.h"

namespace emberwick::combat {

class SkillAbility;
class SkillExecution;

class SpellAction : public ActionExecution {
 public:
  // Starts the skill's cooldown and execution. A skill without an execution asset only finishes the action.
  void SpellSkill(bool actionOccupy = true);

  Handle<combat::SkillAbility> SkillAbility;
  Handle<combat::SkillExecution> SkillExecution;
  std::vector<Handle<CombatEntity>> SkillTargets;
  Handle<CombatEntity> InputTarget;
  Vec3 InputPoint{};
  float InputDirection = 0;  // Yaw in degrees.

 protected:
  void Update() override;
};

}  // namespace emberwick::combat
