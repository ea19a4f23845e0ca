// The states around a blow: the wind-up, the attack and the pause after it. They are for fighters only.
#pragma once

#include "battle/units/fighter/unit_effects.h"
#include "battle/units/states/character_state.h"
#include "combat/records/ability_records.h"

namespace emberwick::combat {
class SpellAction;
}  // namespace emberwick::combat

namespace emberwick::battle {

// A state that ends by the clock.
class TimedFighterState : public CharacterState {
 public:
  void Update(SceneActorUnit& unit) final;

 protected:
  using CharacterState::CharacterState;

  void StartTimer(float seconds) { m_secondsLeft = seconds; }
  // In every update from the end of the time until another state is queued.
  virtual void OnTimeUp(SceneFighterObject& fighter) = 0;

 private:
  float m_secondsLeft = 0;
};

class MainCharacterFightIdle final : public TimedFighterState {
 public:
  MainCharacterFightIdle();

 private:
  void OnTimeUp(SceneFighterObject& fighter) override;
};

// A monster's telegraphed cast: marks the ground, waits, then calls SkillCast2 with where the target stood.
class MainCharacterPreAttackState final : public TimedFighterState {
 public:
  // The skill is one of the unit's own, and so outlives the state. The target may be null.
  MainCharacterPreAttackState(const combat::SkillConfigObject& skill, SceneFighterObject* target);

  void Enter(SceneActorUnit& unit) override;
  void Release(SceneActorUnit& unit) override;

 private:
  void OnTimeUp(SceneFighterObject& fighter) override;
  void ShowWarning(const SceneFighterObject& owner);

  const combat::SkillConfigObject& m_skill;
  Handle<SceneFighterObject> m_target;
  Vec3 m_targetPosition{0.f};
  EffectHandle m_warningEffect;
  bool m_hasCast = false;
};

// One attack animation, as long as its clip. Without a cast it is a short plain swing.
class MainCharacterAttackState final : public TimedFighterState {
 public:
  explicit MainCharacterAttackState(const combat::SpellAction* cast = nullptr);

  void Enter(SceneActorUnit& unit) override;
  void Release(SceneActorUnit& unit) override;

 private:
  void OnTimeUp(SceneFighterObject& fighter) override;
  float Length(const SceneFighterObject& owner) const;

  Handle<SceneFighterObject> m_target;
  const combat::SkillConfigObject* m_skill = nullptr;
};

}  // namespace emberwick::battle
