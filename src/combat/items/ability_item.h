// A projectile or hit area that carries a skill's effects to the units it touches.
#pragma once

#include <cstdint>
#include <memory>

#include "combat/entity/combat_entity_base.h"
#include "combat/records/execution_records.h"

namespace emberwick::combat {

class IFighter;
class SkillAbility;

// A root entity: it flies on after its execution has ended. Once its caster is gone, it hits nothing.
class AbilityItem : public framework::Entity, public IPosition {
 public:
  AbilityItem(SkillAbility* skill, std::shared_ptr<const ExecuteClipData> clip);

  const combat::CollisionExecuteData& CollisionExecuteData() const { return m_clip->CollisionExecuteData; }
  bool HasCollider() const;
  // How many units it has hit, not counting a hit in progress.
  int32_t CollisionCount() const { return m_collisionCount; }

  // Flies after the target and hits it alone. Ends with that hit, or as soon as there can be none.
  void HomeIn(CombatEntity& target);
  // Hits the unit, unless it cannot be hit or is no target for this caster and skill.
  void Touch(const IFighter& unit);
  void OnCollision(CombatEntity& other);
  void DestroyItem() { Destroy(this); }

 protected:
  void Update() override;

 private:
  void OnReachTarget();
  bool IsSpent() const;

  Handle<SkillAbility> m_skill;
  std::shared_ptr<const ExecuteClipData> m_clip;
  Handle<CombatEntity> m_targetEntity;
  bool m_isAimed = false;
  int32_t m_collisionCount = 0;
};

}  // namespace emberwick::combat
