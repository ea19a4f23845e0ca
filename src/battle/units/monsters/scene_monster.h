// A monster. Its behaviour tree decides what it does; the monster answers whom to attack, and with which skill.
#pragma once

#include <vector>

#include "battle/units/fighter/scene_fighter_object.h"
#include "battle/units/monsters/scene_monster_data.h"
#include "framework/core/time/time_task.h"

namespace emberwick::engine {
class NavAgent;
}  // namespace emberwick::engine

namespace emberwick::battle {

class BehaviorComponent;
class MonsterHead;
class SceneMonsterManager;

class SceneMonster : public SceneFighterObject {
 public:
  // Throws for a ConfigId without a row.
  void SetData(const ISceneMonsterData& data);
  // Scales the bases of Attack, Defence and HpMax. The hit points stay, and repeated calls compound.
  void SetLevelAttribute(float levelAttribute);

  virtual bool IsEnableBehaviorTree() const { return true; }
  // These read the row, and give 0 or nothing before SetData.
  int32_t GetMonsterType() const;
  int32_t GetDropGroup() const;
  const std::vector<int32_t>& GetDropMonster() const;
  const std::vector<int32_t>& GetDamageDrop() const;
  int32_t GetAttack() const { return Info()->BaseAttack; }
  int32_t GetDefence() const { return Info()->BaseDefence; }

  combat::FighterKind Kind() const override { return combat::FighterKind::Monster; }
  int64_t GetHp() const override { return Info()->HP; }
  // Clamps to 0..HpMax; 0 kills.
  void SetHp(int64_t hp) override;
  // The monster's own lines too, where its head is kept.
  void PlanTouch(combat::TouchPlan& plan) const override {
    plan.AddBytes(this, sizeof(SceneMonster));
    PlanParts(plan);
  }

  void SetCanAttack(bool canAttack);
  // Gives the tree a point to seek.
  void NaviPos(const Vec3& pos);
  void SetHeadActive(bool active);

  // Keeps the old target when it finds none.
  bool FindAttackTarget() override;
  // The last skill, whose distance is the monster's reach; null until it has loaded.
  combat::SkillAbility* GetCanSpellSkill() override;
  // Casts the first skill that is ready, or starts its wind-up.
  void SkillCast() override;
  void SkillCast2(Vec3 point) override;
  void Spell(combat::SkillAbility& skill, SceneFighterObject& target);
  // Casts at a point on the ground.
  void Spell2(combat::SkillAbility& skill, Vec3 point);
  void InterruptPatrol() override { IsOnPatrol = false; }
  void InterruptAttack() override { ClearAttacker(); }
  // Lets go of a target that has died, as of the fixed step in which the manager calls it. A monster off the
  // fixed-step list, asleep, keeps it until it wakes: true then.
  bool ReleaseDeadTarget();
  // The manager that lists the monster hears of its death first, as by a handler of its Dead event listed before all
  // others, without that event's table being walked for it.
  void ListWith(SceneMonsterManager& manager);

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDispose() override;
  void AskAheadOfOwnDispose(int level) const override;
  void OnDead() override;
  void OnAttack() override;
  void OnPlayerModelLoaded() override;
  void OnPreReceiveDamage(combat::CombatEntityBase& action) override;
  // Its components are gone once it has been disposed of.
  BehaviorComponent* FindBehavior() const override { return IsDispose() ? nullptr : m_behavior; }

 private:
  void AddAttributes(const ISceneMonsterData& data);
  GameTask<> LoadSkills();
  void AddNavAgent();
  void RemoveCorpse();
  void TellManagerOfDeath();

  const config::CfgMonsterBase* m_monsterBaseCfg = nullptr;
  // Null for a monster without a tree.
  BehaviorComponent* m_behavior = nullptr;
  std::vector<int32_t> m_skillIds;
  // The skill that SkillCast last considered.
  Handle<combat::SkillAbility> m_skillAbility;
  // What GetCanSpellSkill found, and on which twin: an id keeps its skill for as long as that lives.
  Handle<combat::SkillAbility> m_spellSkill;
  const combat::CombatEntity* m_spellSkillEntity = nullptr;
  Handle<MonsterHead> m_head;
  // The crowd's agent, made as the monster starts, kept so that its death need not search the node for it.
  Handle<engine::NavAgent> m_agent;
  Handle<framework::TimeTask> m_deadTask;
  // The removal of the body after its first death, made with the monster and listed as it dies, so that a crowd that
  // falls at once makes none.
  std::unique_ptr<framework::TimeTask> m_corpseTask;
  Handle<SceneMonsterManager> m_listedBy;
  float m_clearTakeDamageStateTime = 0;
  bool m_headIsActive = true;
};

// Spills its damage drops at each hit that it survives.
class SceneMonsterThief final : public SceneMonster {
  void OnReceiveDamage(combat::CombatEntityBase& action) override;
};

// Stands still and waits to be broken.
class SceneMonsterChest final : public SceneMonster {
 public:
  bool IsEnableBehaviorTree() const override { return false; }
};

}  // namespace emberwick::battle
