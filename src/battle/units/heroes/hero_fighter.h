// What a hero on foot and a hero on a tower share: values, levels, skills, and picking and fighting a target.
#pragma once

#include <vector>

#include "battle/units/fighter/scene_fighter_object.h"
#include "framework/core/time/time_task.h"
#include "game/role/hero_data.h"

namespace emberwick::battle {

class BehaviorComponent;

class HeroFighter : public SceneFighterObject {
 public:
  // Fills the unit from the hero's record, at battle level 1, and starts loading its skills. Once only.
  virtual void SetData(const game::HeroPtr& heroData);
  HeroUnitInfo* HeroInfo() const { return m_heroUnitInfo; }
  BehaviorComponent& Behavior() const { return *m_behavior; }
  // Milliseconds since 1970.
  int64_t CreateTime() const { return m_createTime; }

  // Scales the values to a battle level, and heals to the new maximum. PropertyChange(Level) leads here.
  void SetLevel(int32_t level);
  float GetPropertyCoefficient(int32_t level) const;
  float GetSkillCoefficient() const override;
  // Does not kill: the battle calls Dead.
  void SetHp(int64_t hp) override;
  int64_t GetHp() const override { return m_heroUnitInfo->HP; }
  int64_t GetHPMax() const { return m_heroUnitInfo->HPMax; }
  int32_t GetLevel() const;
  int32_t GetStarLevel() const;
  const std::string& GetName() const { return m_heroUnitInfo->Name; }
  int32_t GetAttack() const { return m_heroUnitInfo->BaseAttack; }
  void SetEnergy(int32_t energy);
  int32_t GetEnergy() const { return m_heroUnitInfo->Energy; }
  int32_t GetEnergyMax() const { return m_heroUnitInfo->EnergyMax; }
  virtual void SetMoveSpeed(float speed);
  // The speed of the unit's team.
  virtual float GetMoveSpeedP() const = 0;

  bool IsAutoFight() const { return m_isAutoFight; }
  void AutoAttack() { m_isAutoFight = true; }
  void AutoFindDisable();
  // A monster chest, a gather point or a monster; null for none.
  SceneActorUnit* Target() const { return m_attackTarget.Get(); }
  using SceneFighterObject::Attack;
  // Takes the fighter as target if there is none, or with `isFocus` in any case.
  void Attack(SceneFighterObject* fighter, bool isFocus);
  void ClearAttackTarget();
  bool FindAttackTarget() override;

  void SkillCast() override;
  void PushSkill(int32_t skillId) override;
  // Neither casts while a cast is in progress.
  void Spell(combat::SkillAbility& skill, SceneFighterObject& target);
  void Spell(combat::SkillAbility& skill, const std::vector<SceneFighterObject*>& targets);
  // Casts at every monster that is nearer than `distance`.
  void SelectTargetsWithSkillDistance(combat::SkillAbility& skill, float distance);
  void Gather();

  // Targets are taken and kept within this distance of the team, or of the tower.
  float ScanRadius = 5;
  float ModelScale = 1;
  int32_t CareerType = 0;

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnDispose() override;
  void OnDead() override;
  void OnPlayerModelLoaded() override;

  // The unit around which targets are looked for.
  virtual SceneFighterObject& Anchor() = 0;
  // A monster chest or a gather point, which comes before any monster. A tower, rooted, could gather nothing.
  virtual SceneActorUnit* FindErrand() = 0;
  // Whom a skill for all heroes is cast on.
  virtual std::vector<SceneFighterObject*> Allies() const { return {}; }
  virtual void OnCastAtEnemy(const combat::SkillAbility& skill) {}
  virtual float BaseMoveSpeed() const { return kDefaultMoveSpeed; }

  // For the head above the unit.
  virtual void OnHpChanged() = 0;
  virtual void OnEnergyChanged() = 0;
  virtual void OnLevelChanged(int32_t level) = 0;

  // With the record's own values.
  void AddAttributes(const game::HeroData& hero, int32_t level, float moveSpeed);
  void FindTarget();
  void DropTarget() { m_attackTarget.Reset(); }
  // One frame of going for the target.
  void AttackStep();
  bool IsCasting() const;
  bool CanGather() const { return m_isCanGather; }

  static constexpr float kDefaultMoveSpeed = 5;

 private:
  void ApplyLevelValues(int32_t level);
  void OnHeroLevelUp(SceneFighterObject* fighter, int32_t newLevel);
  GameTask<> LoadSkill();
  SceneFighterObject* FindMonster();
  bool IsBusy() const;
  bool IsWalking() const;
  // True once the target is at arm's length.
  bool WalkUpTo(const SceneActorUnit& target);
  void Swing(const SceneActorUnit& target);
  void Fight(const SceneActorUnit& target);
  void HoldNextSkill();

  HeroUnitInfo* m_heroUnitInfo = nullptr;
  BehaviorComponent* m_behavior = nullptr;
  game::HeroPtr m_heroData;
  Handle<SceneActorUnit> m_attackTarget;
  // By battle level, from 1.
  std::vector<float> m_heroPropertyCoefficient;
  std::vector<float> m_heroSkillCoefficient;
  // The first is held next.
  std::vector<Handle<combat::SkillAbility>> m_skillAbilityQueue;
  // The share of the team's speed at which the unit walks to a target.
  float m_attackMoveSpeedRatio = 1;
  int64_t m_createTime = 0;
  Handle<framework::TimeTask> m_autoFightTask;
  bool m_isAutoFight = false;
  bool m_isCanGather = false;
};

}  // namespace emberwick::battle
