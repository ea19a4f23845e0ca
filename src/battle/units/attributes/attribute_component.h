// Holds a unit's attributes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "battle/units/attributes/attributes.h"
#include "battle/units/base/scene_object_component.h"
#include "combat/owner/fighter.h"
#include "engine/base/cast.h"

namespace emberwick::battle {

// An attribute is known by its class and its property together.
class AttributeComponent final : public SceneObjectComponent {
 public:
  // Throws std::logic_error for a pair that is already registered.
  template <class T>
  T* AddAttribute(EPropertyType property) {
    if (GetAttribute<T>(property)) ThrowDuplicate(property);
    T* added = static_cast<T*>(m_attributes.emplace_back(property, std::make_unique<T>()).second.get());
    const auto slot = static_cast<size_t>(property);
    if (slot < kNamed && !m_firstOf[slot]) {
      m_firstOf[slot] = added;
      m_kindOf[slot] = KindOf<T>();
      if constexpr (KindOf<T>() != Kind::Other) {
        m_valueOf[slot] = ReadingOf<T>();
        added->MirrorTo(&ValueIn<T>(m_valueOf[slot]));
      }
    }
    return added;
  }

  // Null when there is none, also when the property was registered under another class.
  template <class T>
  T* GetAttribute(EPropertyType property) const {
    // Units read their speed and the like in every frame, and nearly every property has one class only.
    const auto slot = static_cast<size_t>(property);
    if (slot < kNamed) {
      const Kind kind = m_kindOf[slot];
      if (kind == Kind::None) return nullptr;
      if constexpr (KindOf<T>() != Kind::Other) {
        if (kind == KindOf<T>()) return static_cast<T*>(m_firstOf[slot]);
      } else if (auto* match = CastTo<T>(m_firstOf[slot])) {
        return match;
      }
    }
    return Search<T>(property);
  }

  // The value of the property's numeric attribute of that number type, where GetAttribute finds one.
  template <class Number>
  std::optional<Number> GetValue(EPropertyType property) const {
    using Attribute = NumericAttribute<Number>;
    // A blow reads a handful of its target's numbers: they are all here, and the attributes stay where they lie.
    const auto slot = static_cast<size_t>(property);
    if (slot < kNamed) {
      const Kind kind = m_kindOf[slot];
      if (kind == Kind::None) return std::nullopt;
      if (kind == KindOf<Attribute>()) return ValueIn<Attribute>(m_valueOf[slot]);
    }
    const Attribute* attribute = Search<Attribute>(property);
    return attribute ? std::optional<Number>(attribute->Value()) : std::nullopt;
  }
  // Adds the lines that GetValue reads of the named properties.
  void PlanReads(combat::TouchPlan& plan) const {
    plan.AddBytes(m_kindOf.data(), sizeof m_kindOf);
    plan.AddBytes(m_valueOf.data(), sizeof m_valueOf);
  }

 private:
  // The properties that the game names; attributes of others are only searched for.
  static constexpr size_t kNamed = static_cast<size_t>(EPropertyType::DirectDamage) + 1;

  enum class Kind : uint8_t { None, Int, Long, Float, Other };
  union Reading {
    int32_t Int;
    int64_t Long;
    float Float;
  };

  template <class T>
  static constexpr Kind KindOf() {
    if constexpr (std::is_same_v<T, IntAttribute>) return Kind::Int;
    if constexpr (std::is_same_v<T, LongAttribute>) return Kind::Long;
    if constexpr (std::is_same_v<T, FloatAttribute>) return Kind::Float;
    return Kind::Other;
  }
  // A reading whose member for T is the one in use.
  template <class T>
  static Reading ReadingOf() {
    if constexpr (KindOf<T>() == Kind::Int) return {.Int = 0};
    if constexpr (KindOf<T>() == Kind::Long) return {.Long = 0};
    if constexpr (KindOf<T>() == Kind::Float) return {.Float = 0};
  }
  template <class T>
  static auto& ValueIn(auto& reading) {
    if constexpr (KindOf<T>() == Kind::Int) return reading.Int;
    if constexpr (KindOf<T>() == Kind::Long) return reading.Long;
    if constexpr (KindOf<T>() == Kind::Float) return reading.Float;
  }

  template <class T>
  T* Search(EPropertyType property) const {
    for (const auto& [registered, attribute] : m_attributes) {
      if (registered != property) continue;
      if (auto* match = CastTo<T>(attribute.get())) return match;
    }
    return nullptr;
  }

  void OnDestroy() override;
  void AskAheadOfDestroy(int level) const override;
  [[noreturn]] static void ThrowDuplicate(EPropertyType property);

  // For each named property, the class of its first attribute and, for a number, that attribute's value, which the
  // attribute keeps up to date: a read of a number meets these lines alone.
  std::array<Kind, kNamed> m_kindOf{};
  std::array<Reading, kNamed> m_valueOf{};
  std::array<AbilityAttribute*, kNamed> m_firstOf{};
  std::vector<std::pair<EPropertyType, std::unique_ptr<AbilityAttribute>>> m_attributes;
};

}  // namespace emberwick::battle
