// A fixture that runs the combat rules with bare fighters, on skills written in the test.
#pragma once

#include <gmock/gmock.h>

#include "combat/abilities/skill_ability.h"
#include "combat/abilities/spell_component.h"
#include "combat/abilities/status_ability.h"
#include "combat/support/test_fighter.h"
#include "engine/base/console.h"
#include "support/world_test.h"

namespace emberwick::combat {

class CombatTest : public WorldTest {
 protected:
  CombatTest();
  ~CombatTest() override;

  // Makes the assets of a skill file available.
  void Define(std::string_view skillFile);
  TestFighter& Spawn(FighterKind kind, Vec3 position = kZero);
  // Attaches a skill, and waits for its execution asset.
  SkillAbility& Teach(TestFighter& fighter, int32_t skillId);
  StatusAbility* Buff(TestFighter& fighter, int32_t statusId);
  // Casts the skill, teaching it first if need be.
  void Cast(TestFighter& caster, int32_t skillId, TestFighter& target);
  // A blow that takes exactly so many hit points.
  void Strike(TestFighter& attacker, TestFighter& victim, int64_t damage);
  void Run(double seconds) { world.StepSeconds(seconds); }

  static size_t ItemCount();

  // A test that expects errors takes them out; any that are left fail it.
  console::Capture log;
};

}  // namespace emberwick::combat
