// All that the combat rules know of the unit they fight for.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "combat/owner/attribute_types.h"
#include "engine/base/maths.h"
#include "engine/base/prefetch.h"

namespace emberwick::combat {

class CombatEntity;

// Where the memory lies that a touch of an item reads of a unit, so that a blow on a crowd may ask for it some contacts
// before each unit's turn. The lines are only ever asked for and never read: one that has gone stale since the plan was
// made costs a fetch in vain and no more.
class TouchPlan {
 public:
  static constexpr size_t kRoom = 40;

  // Lines beyond the plan's room are left out.
  void Add(const void* address) {
    if (m_count < m_lines.size()) m_lines[m_count++] = address;
  }
  void AddBytes(const void* start, size_t size) {
    ForEachCacheLine(start, size, [this](const void* line) { Add(line); });
  }
  void Ask() const {
    for (size_t i = 0; i < m_count; ++i) __builtin_prefetch(m_lines[i]);
  }
  size_t LineCount() const { return m_count; }

 private:
  std::array<const void*, kRoom> m_lines{};
  size_t m_count = 0;
};

// Decides whose items touch whom.
enum class FighterKind { Other, Hero, Tower, Monster, Npc, Chest };

// Besides answering these calls, a unit
//  - copies its position and rotation into its combat entity every frame;
//  - lowers the target's hit points when its entity passes PostCauseDamage;
//  - publishes HealthUpdateEvent on its entity when its hit points are set, if hit-point conditions are to work for it.
// Items find a unit as a component of the node whose collider they touch.
class IFighter {
 public:
  virtual ~IFighter() = default;

  virtual CombatEntity* GetCombatEntity() const = 0;
  virtual FighterKind Kind() const = 0;
  // Asked of a hero, about another hero.
  virtual bool IsTeammate(const IFighter& other) const = 0;
  virtual bool IsDead() const = 0;
  // Whether the unit may be hit.
  virtual bool IsUnderAttack() const = 0;
  virtual Vec3 GetAttachPoint(EAttachPointType point) const = 0;
  // Adds the lines that a touch of an item reads of the unit and of what it holds.
  virtual void PlanTouch(TouchPlan& plan) const {}
  // Asks for the lives of what the unit holds, which a touch tests before it reads them, once the plan's lines have
  // been asked for.
  virtual void AskAheadOfTouch() const {}
  virtual float GetSkillCoefficient() const = 0;
  // Heroes and towers take it from the hero-skill table, and throw without a row; the rest use "Execution_{id}".
  virtual std::string GetExecutionAddress(int32_t skillId) const;

  // The value of an int or long attribute; nothing when the unit lacks it.
  virtual std::optional<int64_t> GetAttributeValue(EPropertyType property) const = 0;
  virtual void SetHp(int64_t hp) = 0;
  // Adds a modifier of the property's width, truncating the value for an integer one, and returns it.
  // Null, and no change, for a property that has no modifier width or that the unit lacks.
  virtual std::shared_ptr<ModifierAttribute> AddModifier(EPropertyType property, ModifierType type, double value) = 0;
  virtual void RemoveModifier(EPropertyType property, ModifierType type,
                              const std::shared_ptr<ModifierAttribute>& modifier) = 0;
  // Raises the base for good, under the same rules as AddModifier.
  virtual void AddAttributeBase(EPropertyType property, double value) = 0;

  virtual void ForbidMove(bool isForbid) = 0;
  virtual void ForbidAttack(bool isForbid) = 0;
  virtual void ForbidUnderAttack(bool isForbid) = 0;
  // Stops what the unit is doing and shoves it to the position.
  virtual void KnockBack(Vec3 position) = 0;
  // Puts an attached skill at the front of the unit's casting queue.
  virtual void PushSkill(int32_t skillId) = 0;
};

}  // namespace emberwick::combat
