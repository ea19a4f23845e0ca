/*
 * Works out an attribute's value from its base and one sum per modifier type. A change to the
 * modifier lists goes through Total, which sums that type anew and calls Update; a change to the
 * base goes straight to Update.
 */
#include "battle/units/attributes/attributes.h"

#include <algorithm>
#include <limits>
#include <type_traits>

#include "config/basis_points.h"

namespace emberwick::battle {
namespace {

using config::kBasisPoints;

// Wide enough for a whole number times basis points.
template <class Number>
using Wide = std::conditional_t<std::is_integral_v<Number>, __int128_t, float>;

// The comparison includes the limit because the largest int32_t becomes 2147483648 as a float: a
// value equal to that must be caught here, before a cast that could not hold it. Fractions in
// range are cut towards zero.
template <class Number, class From>
Number Saturate(From value) {
  if constexpr (std::is_integral_v<Number>) {
    using Limits = std::numeric_limits<Number>;
    if (value >= static_cast<From>(Limits::max())) return Limits::max();
    if (value <= static_cast<From>(Limits::min())) return Limits::min();
  }
  return static_cast<Number>(value);
}

}  // namespace

template <class Number>
Number NumericAttribute<Number>::SetBase(Number value) {
  m_baseValue = value;
  Update();
  return value;
}

template <class Number>
Number NumericAttribute<Number>::AddBase(Number value) {
  return SetBase(Saturate<Number>(Wide<Number>{m_baseValue} + value));
}

template <class Number>
Number NumericAttribute<Number>::MinusBase(Number value) {
  return SetBase(std::max(Saturate<Number>(Wide<Number>{m_baseValue} - value), Number{}));
}

template <class Number>
void NumericAttribute<Number>::SetValue(ModifierType type, Number value) {
  const auto index = static_cast<size_t>(type);
  if (index < m_sums.size()) m_sums[index] = value;
}

template <class Number>
void NumericAttribute<Number>::Update() {
  // With kBasisPoints at 10000, base 100, Add 20, PctAdd 5000, FinalAdd 10 and FinalPctAdd 1000
  // give 120 x 1.5 = 180, then 190, then 190 x 1.1 = 209.
  const auto factor = [this](ModifierType type) { return Wide<Number>{Sum(type)} + kBasisPoints; };
  // A long sum is held to its own range, which keeps even the largest product within the wide type.
  using Summand = std::conditional_t<std::is_integral_v<Number>, int64_t, float>;
  const Summand sum = Saturate<Summand>(Wide<Number>{m_baseValue} + Sum(ModifierType::Add));

  float value = static_cast<float>(sum * factor(ModifierType::PctAdd));
  value /= kBasisPoints;
  value += static_cast<float>(Sum(ModifierType::FinalAdd));
  value *= static_cast<float>(factor(ModifierType::FinalPctAdd));
  value /= kBasisPoints;
  m_value = Saturate<Number>(value);
  if (m_mirror) *m_mirror = m_value;
  if (m_changed) *m_changed = true;
}

template <class Number>
void NumericAttribute<Number>::AddModifier(ModifierType type, const std::shared_ptr<ModifierAttribute>& modifier) {
  auto own = std::dynamic_pointer_cast<Modifier>(modifier);
  if (!own) return;
  m_modifiers.at(static_cast<size_t>(type)).push_back(std::move(own));
  Total(type);
}

// Finds the modifier by identity, not by value, and takes out one entry, so a modifier added twice
// must be removed twice.
template <class Number>
void NumericAttribute<Number>::RemoveModifier(ModifierType type, const std::shared_ptr<ModifierAttribute>& modifier) {
  const auto own = std::dynamic_pointer_cast<Modifier>(modifier);
  if (!own) return;
  Modifiers& modifiers = m_modifiers.at(static_cast<size_t>(type));
  const auto first = std::ranges::find(modifiers, own);
  if (first != modifiers.end()) modifiers.erase(first);
  Total(type);
}

template <class Number>
void NumericAttribute<Number>::AddBase(ModifierType, const std::shared_ptr<ModifierAttribute>& modifier) {
  if (const auto own = std::dynamic_pointer_cast<Modifier>(modifier)) AddBase(own->Value);
}

// Leaves the sums alone and does not call Total, which would take the modifiers out of the value.
template <class Number>
void NumericAttribute<Number>::Dispose() {
  for (Modifiers& modifiers : m_modifiers) modifiers.clear();
}

// Sums the whole list again instead of adjusting the old sum, so saturation can be undone: two
// int32_t modifiers of 2000000000 are held at 2147483647, and removing one gives 2000000000.
// Callers have already checked the type with at().
template <class Number>
void NumericAttribute<Number>::Total(ModifierType type) {
  const auto index = static_cast<size_t>(type);
  Wide<Number> total{};
  for (const auto& modifier : m_modifiers[index]) total += modifier->Value;
  m_sums[index] = Saturate<Number>(total);
  Update();
}

// The member definitions are in this file, so a further number type needs its own line here to
// link.
template class NumericAttribute<int32_t>;
template class NumericAttribute<int64_t>;
template class NumericAttribute<float>;

}  // namespace emberwick::battle
