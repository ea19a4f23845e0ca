// The least unit that can fight. Like the game's heroes, it is disposed of inside the blow that kills it.
#pragma once

#include <map>
#include <vector>

#include "combat/entity/combat_entity.h"
#include "engine/scene/node.h"

namespace emberwick::combat {

// Joins a scene node to a combat entity, and keeps its state public so that tests can set it up
// and read it directly. The entity is made when the component is created and destroyed with it, so
// neither outlives the other for long.
class TestFighter : public engine::Component, public IFighter {
 public:
  // A round figure that keeps percentages easy to follow: half is 500.
  static constexpr int64_t kHpMax = 1000;

  // The base value of an attribute.
  int64_t& operator[](EPropertyType property) { return bases[property]; }
  // Reads the base alone; modifiers show up only through GetAttributeValue.
  int64_t Hp() const { return bases.at(EPropertyType::Hp); }
  // Goes negative if the hit points are set above the maximum, since SetHp does not clamp them.
  int64_t HpLost() const { return kHpMax - Hp(); }
  void MoveTo(Vec3 position);

  CombatEntity* GetCombatEntity() const override { return entity.Get(); }
  FighterKind Kind() const override { return kind; }
  // The same answer for every pair, so any difference between sides in the tests comes from the
  // fighters' kinds.
  bool IsTeammate(const IFighter&) const override { return true; }
  bool IsDead() const override { return Hp() <= 0; }
  bool IsUnderAttack() const override { return !isInvincible; }
  // One point for every type, one kUp above the node, which is why a forward shot from the origin
  // starts at height 1.
  Vec3 GetAttachPoint(EAttachPointType) const override { return GetNode()->Position() + kUp; }
  float GetSkillCoefficient() const override { return 1; }
  std::string GetExecutionAddress(int32_t skillId) const override;
  std::optional<int64_t> GetAttributeValue(EPropertyType property) const override;
  void SetHp(int64_t hp) override;
  std::shared_ptr<ModifierAttribute> AddModifier(EPropertyType property, ModifierType type, double value) override;
  void RemoveModifier(EPropertyType, ModifierType, const std::shared_ptr<ModifierAttribute>& modifier) override;
  // Changes the base for good, with nothing to take back later; an attribute not yet present
  // starts from 0.
  void AddAttributeBase(EPropertyType property, double value) override { bases[property] += ToInt<int64_t>(value); }
  void ForbidMove(bool isForbid) override { canMove = !isForbid; }
  void ForbidAttack(bool isForbid) override { canAttack = !isForbid; }
  void ForbidUnderAttack(bool isForbid) override { isInvincible = isForbid; }
  void KnockBack(Vec3 position) override { MoveTo(position); }
  void PushSkill(int32_t skillId) override { pushedSkills.push_back(skillId); }

  Handle<CombatEntity> entity;
  FighterKind kind = FighterKind::Other;
  // An attribute missing here has no value at all, which differs from 0, until a test or an effect
  // writes it.
  std::map<EPropertyType, int64_t> bases{{EPropertyType::Hp, kHpMax},  {EPropertyType::HpMax, kHpMax},
                                         {EPropertyType::Attack, 100}, {EPropertyType::Hit, 10000},
                                         {EPropertyType::Miss, 0},     {EPropertyType::CriticalDamage, 15000}};
  bool canMove = true;
  bool canAttack = true;
  bool isInvincible = false;
  bool usesHeroTable = false;
  std::vector<int32_t> pushedSkills;

 protected:
  void OnCreated() override;
  void OnDestroyed() override { framework::Entity::Destroy(entity.Get()); }

 private:
  struct Modifier : ModifierAttribute {
    EPropertyType property;
    ModifierType type;
    int64_t value;
  };

  void OnCauseDamage(CombatEntityBase& action);

  // Shared with the effects that added them, which pass the pointer back for removal.
  std::vector<std::shared_ptr<Modifier>> m_modifiers;
};

}  // namespace emberwick::combat
