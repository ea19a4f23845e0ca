// A volume that casts its skill at the heroes who walk into it.
#pragma once

#include "battle/units/fighter/scene_fighter_object.h"
#include "config/generated/scene_objects.h"
#include "framework/core/time/time_task.h"

namespace emberwick::engine {
class Collider;
}  // namespace emberwick::engine

namespace emberwick::battle {

// Casts whenever a hero is inside and the skill is ready.
class SceneTrap : public SceneFighterObject {
 public:
  // Also starts loading the skill.
  void SetItem(int64_t id, const config::CfgTrap& def);
  int32_t TrapType() const { return m_def ? m_def->Type : 0; }

  bool InitCollider() const override { return false; }
  bool PausesAfterAttack() const override { return false; }
  void SkillCast() override;

 protected:
  virtual void OnHeroEntered() {}

 private:
  void OnAwake() override;
  void OnStart() override;
  void OnPreSpell(combat::CombatEntityBase& action) override;
  void OnDead() override;
  void OnDispose() override;

  GameTask<> LoadSkill();
  engine::Collider* AddVolume();
  // False for anything but a hero.
  bool CastAt(engine::Collider& other);

  const config::CfgTrap* m_def = nullptr;
  Handle<combat::SkillAbility> m_skill;
  EffectHandle m_deadEffect;
  Handle<framework::TimeTask> m_deadTime;
};

// Breaks on the first hero.
class SceneTrapOnce final : public SceneTrap {
 public:
  static constexpr int32_t kType = 2;

 private:
  void OnHeroEntered() override { Dead(); }
};

}  // namespace emberwick::battle
