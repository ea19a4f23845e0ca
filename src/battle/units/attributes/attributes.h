// The combat numbers of a unit, and the modifiers that skills and statuses put on them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/owner/attribute_types.h"
#include "engine/base/maths.h"

namespace emberwick::battle {

using combat::EPropertyType;
using combat::ModifierAttribute;
using combat::ModifierType;

template <class Number>
struct NumericModifier final : ModifierAttribute {
  explicit NumericModifier(Number value = {}) : Value(value) {}

  Number Value;
};

using IntModifier = NumericModifier<int32_t>;
using LongModifier = NumericModifier<int64_t>;
using FloatModifier = NumericModifier<float>;

// An attribute ignores a modifier that is null or not of its own number type.
class AbilityAttribute {
 public:
  virtual ~AbilityAttribute() = default;

  virtual void AddModifier(ModifierType, const std::shared_ptr<ModifierAttribute>&) {}
  virtual void RemoveModifier(ModifierType, const std::shared_ptr<ModifierAttribute>&) {}
  // Raises the base for good by the modifier's value, whatever the type.
  virtual void AddBase(ModifierType, const std::shared_ptr<ModifierAttribute>&) {}
  // Lets go of the modifiers. The value stays readable, as the blow that disposed of the unit may still read it.
  virtual void Dispose() {}
};

// Value = ((base + add) x (1 + pctAdd) + finalAdd) x (1 + finalPctAdd), the percentages in basis points.
// The formula runs in single precision, and whole numbers saturate at the ends of their range.
template <class Number>
class NumericAttribute final : public AbilityAttribute {
 public:
  NumericAttribute() = default;
  // A copy would write to the places that the original keeps its value and its flag in.
  NumericAttribute(const NumericAttribute&) = delete;
  NumericAttribute& operator=(const NumericAttribute&) = delete;

  Number Value() const { return m_value; }
  Number BaseValue() const { return m_baseValue; }
  // The sum of the modifiers of one type.
  Number Sum(ModifierType type) const { return m_sums.at(static_cast<size_t>(type)); }

  // These three return the new base.
  Number SetBase(Number value);
  Number AddBase(Number value);
  // Stops at 0.
  Number MinusBase(Number value);

  // Overwrites a sum until a modifier of that type is next added or removed. Value follows only with Update.
  void SetValue(ModifierType type, Number value);
  void Update();
  // Raised whenever the value is worked out again, for a reader that keeps a copy of it: one flag at a time, which
  // must outlive the attribute.
  void SetChangedFlag(bool* changed) { m_changed = changed; }
  // Keeps a copy of the value there from now on, for a holder that reads it without coming to the attribute: one
  // place at a time, which must outlive the attribute.
  void MirrorTo(Number* copy) {
    m_mirror = copy;
    if (copy) *copy = m_value;
  }

  void AddModifier(ModifierType type, const std::shared_ptr<ModifierAttribute>& modifier) override;
  void RemoveModifier(ModifierType type, const std::shared_ptr<ModifierAttribute>& modifier) override;
  void AddBase(ModifierType type, const std::shared_ptr<ModifierAttribute>& modifier) override;
  void Dispose() override;

 private:
  using Modifier = NumericModifier<Number>;

  using Modifiers = std::vector<std::shared_ptr<Modifier>>;

  void Total(ModifierType type);

  // What working out the value reads comes first, apart from the lists of modifiers, which only change.
  Number m_value{};
  Number m_baseValue{};
  // Indexed by ModifierType, as are the lists.
  std::array<Number, 4> m_sums{};
  bool* m_changed = nullptr;
  Number* m_mirror = nullptr;
  std::array<Modifiers, 4> m_modifiers;
};

using IntAttribute = NumericAttribute<int32_t>;
using LongAttribute = NumericAttribute<int64_t>;
using FloatAttribute = NumericAttribute<float>;

class StringAttribute final : public AbilityAttribute {
 public:
  const std::string& Value() const { return m_baseValue; }
  void SetBase(std::string value) { m_baseValue = std::move(value); }
  void Dispose() override { m_baseValue.clear(); }

 private:
  std::string m_baseValue;
};

class Vector3Attribute final : public AbilityAttribute {
 public:
  const Vec3& Value() const { return m_value; }
  const Vec3& Set(const Vec3& value) { return m_value = value; }

 private:
  Vec3 m_value{0.f};
};

}  // namespace emberwick::battle
