// The base of every unit that takes part in combat: heroes, towers, monsters, the team, chests, NPCs, obstacles, traps.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/units/attributes/attribute_component.h"
#include "battle/units/base/scene_actor_unit.h"
#include "battle/units/base/scene_object_event.h"
#include "battle/units/fighter/unit_effects.h"
#include "combat/entity/combat_entity.h"

namespace emberwick::battle {

class FSMComponent;
class ModelComponent;

using combat::EAttachPointType;

// The layer of the fighters' models.
inline constexpr int kPlayerLayer = 8;

// Has a twin in the combat rules, shows what happens to that twin, and hands the damage it causes to the battle.
// A subclass that overrides OnAwake, OnStart, OnUpdate, OnDispose or OnDead calls this class's too.
class SceneFighterObject : public SceneActorUnit, public combat::IFighter {
 public:
  // What the unit is made of. All are there from OnAwake on, and readable for as long as the unit is.
  SceneObjectEvent& Event() const { return *m_event; }
  FSMComponent& Fsm() const { return *m_fsm; }
  AttributeComponent& Attributes() const { return *m_attributes; }
  ModelComponent& Model() const { return *m_model; }
  // Null once the unit is disposed of.
  combat::CombatEntity* GetCombatEntity() const override { return m_combatEntity.Get(); }

  // Heroes, towers, monsters, NPCs and chests override this: it decides whose skills touch whom.
  combat::FighterKind Kind() const override { return combat::FighterKind::Other; }
  bool IsTeammate(const combat::IFighter& other) const override { return false; }
  bool IsDead() const override { return SceneActorUnit::IsDead(); }

  // Whether the unit may be hit.
  bool IsUnderAttack() const override { return m_isUnderAttack; }
  virtual void SetIsUnderAttack(bool value) { m_isUnderAttack = value; }
  virtual bool IsCanAttack() const { return m_isCanAttack; }
  virtual void SetIsCanAttack(bool value) { m_isCanAttack = value; }
  // Whether the unit gets a trigger capsule when it wakes.
  virtual bool InitCollider() const { return true; }
  void ForbidAttack(bool isForbid) override { SetIsCanAttack(!isForbid); }
  void ForbidUnderAttack(bool isForbid) override { SetIsUnderAttack(!isForbid); }
  void ForbidMove(bool isForbid) override;

  // Attributes.
  // AddAttribute<IntAttribute>(EPropertyType::Level, 1)
  template <class T, class Value>
  T* AddAttribute(EPropertyType property, Value base) {
    T* attribute = m_attributes->AddAttribute<T>(property);
    attribute->SetBase(std::move(base));
    return attribute;
  }
  template <class T>
  T* GetAttribute(EPropertyType property) const {
    return m_attributes->GetAttribute<T>(property);
  }
  // Null for a property that takes no modifiers.
  AbilityAttribute* GetAttribute(EPropertyType property) const;
  // A new modifier of the property's number type; null for a property that takes none.
  static std::shared_ptr<ModifierAttribute> GetModifierAttribute(EPropertyType property, double value = 0);
  std::optional<int64_t> GetAttributeValue(EPropertyType property) const override;
  std::shared_ptr<ModifierAttribute> AddModifier(EPropertyType property, ModifierType type, double value) override;
  void RemoveModifier(EPropertyType property, ModifierType type,
                      const std::shared_ptr<ModifierAttribute>& modifier) override;
  void AddAttributeBase(EPropertyType property, double value) override;
  // Level raises LevelUpdate, Attack sets that base and Hp calls SetHp. Anything else is ignored.
  void PropertyChange(EPropertyType property, int64_t value);
  bool IsFullHealth() const;
  float GetSkillCoefficient() const override { return 1; }
  virtual float GetMoveSpeed() const;
  void SetHp(int64_t hp) override {}
  virtual int64_t GetHp() const { return 0; }

  // Puts on the status of a row of the buff table, once its asset has loaded.
  GameTask<> AddBuff(int32_t buffId);
  // Takes one off, or else calls off one that is still loading.
  void RemoveBuff(int32_t buffId);

  Vec3 GetAttachPoint(EAttachPointType point) const override;
  void PlanTouch(combat::TouchPlan& plan) const override;
  void AskAheadOfTouch() const override;
  engine::Node* GetAttachPointTransform(EAttachPointType point) const;

  // Requests for a character state. They leave the path alone; BehaviorComponent has those that walk and stop.
  void Move();
  void MoveTo(Vec3 pos) override { Move(); }
  void PushMove(Vec3 pos);
  void KnockBack(Vec3 position) override;
  void Idle();
  void WingFightAction() { Idle(); }
  // Passes an animation event to the current state.
  void OnEvent(std::string_view name);
  // Turns to a point without tilting. A point straight above or below changes nothing.
  void Face(Vec3 point);
  void ReAlive();

  // Fighting.
  void Attack() { OnAttack(); }
  virtual bool FindAttackTarget() { return false; }
  virtual combat::SkillAbility* GetCanSpellSkill() { return nullptr; }
  virtual void SkillCast() {}
  // Called on a monster whose wind-up has ended, with the place where its target stood at the start.
  virtual void SkillCast2(Vec3 point) {}
  void PushSkill(int32_t skillId) override {}
  virtual void InterruptPatrol() {}
  virtual void InterruptAttack() {}
  virtual void ClearAttacker() { AttackTarget.Reset(); }
  // Whether an attack is followed by the fight-idle pause. Traps say no, and go straight back to idle.
  virtual bool PausesAfterAttack() const { return true; }

  // Of monsters; heroes and towers keep theirs apart.
  Handle<SceneFighterObject> AttackTarget;
  bool IsOnPatrol = false;
  bool IsOnTakeDamage = false;

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDispose() override;
  void AskAheadOfOwnDispose(int level) const override;
  // Adds what a touch reads of the unit's parts, beside the unit's own lines.
  void PlanParts(combat::TouchPlan& plan) const;
  // Raises Dead, and leaves the disposing to the unit's manager.
  void OnDead() override;
  void OnDestroyed() override;
  virtual void OnReAlive() {}
  virtual void OnAttack() {}

  // The twin's action points, each with the action that passes it.
  virtual void OnPreSpell(combat::CombatEntityBase& action);
  virtual void OnPostSpell(combat::CombatEntityBase& action) {}
  virtual void OnPreReceiveDamage(combat::CombatEntityBase& action);
  virtual void OnReceiveDamage(combat::CombatEntityBase& action);
  virtual void OnReceiveStatus(combat::CombatEntityBase& action);
  virtual void OnGiveCure(combat::CombatEntityBase& action) {}
  virtual void OnReceiveCure(combat::CombatEntityBase& action);
  // The twin's events.
  virtual void OnSkillPlayAnimation(const combat::CombatAnimatorEvent& event);
  virtual void OnPlaySFX(const combat::CombatAudioEvent& event);
  virtual void OnEffectParticle(const combat::CombatParticleEffectEvent& event);

 private:
  void BindCombatEntity();
  void OnModelAttached(engine::Node& model);
  void OnCauseDamage(combat::CombatEntityBase& action);
  void OnRemoveStatus(const combat::RemoveStatusEvent& event);
  void ShowStatusEffect(const combat::StatusConfigObject& status);

  struct PendingBuff {
    int32_t buffId;
    uint32_t serial;
  };

  SceneObjectEvent* m_event = nullptr;
  FSMComponent* m_fsm = nullptr;
  AttributeComponent* m_attributes = nullptr;
  // What a walking unit reads of itself in every frame, beside what its update has just read.
  bool m_isUnderAttack = true;
  bool m_isCanAttack = true;
  // GetMoveSpeed's answer, good while the flag that its attributes raise is down.
  mutable bool m_moveSpeedChanged = true;
  mutable float m_moveSpeed = 0;
  ModelComponent* m_model = nullptr;
  Handle<combat::CombatEntity> m_combatEntity;
  // Where the twin lies, asked for ahead of the teardown before its handle can tell whether it still lives.
  const combat::CombatEntity* m_combatEntityAt = nullptr;
  // The status effects on show, one for each name.
  OrderedMap<std::string, EffectHandle> m_effectDic;
  std::vector<PendingBuff> m_pendingBuffs;
  uint32_t m_lastBuffSerial = 0;
};

// The unit behind a combat entity, or null when either is gone.
inline SceneFighterObject* UnitOf(const combat::CombatEntity* entity) {
  return static_cast<SceneFighterObject*>(combat::FighterOf(entity));
}

}  // namespace emberwick::battle
