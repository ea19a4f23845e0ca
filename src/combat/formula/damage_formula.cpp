/*
 * Works out hit amounts as pure functions that keep no state. Both damage functions put their base
 * through ApplyDefence first and add the direct damage afterwards, so defence never reduces that
 * part.
 */
#include "combat/formula/damage_formula.h"

#include "config/basis_points.h"
#include "engine/base/maths.h"

namespace emberwick::combat {
namespace {

// Being 64-bit, it widens the product with a 32-bit defence, which then cannot overflow.
constexpr int64_t kDefenceWeight = 5;
constexpr float kAttackSpeedThatDoubles = 150;

}  // namespace

int32_t ApplyDefence(int32_t value, int32_t defence) {
  const auto v = static_cast<float>(value);
  const auto c = static_cast<float>(defence * kDefenceWeight);
  // Zero defence would divide by zero below. With value 100, defence -10 gives 200, while -20
  // brings the sum to 0 and leaves 100.
  if (defence == 0 || v + c <= 0) return FloorToInt(v);
  // Value 100 against defence 100: c is 500, the bracket is 1 - 1/1.2, and 16.67 becomes 16.
  return FloorToInt((1.f - 1.f / (v / c + 1.f)) * v);
}

int32_t NormalDamage(const DamageInputs& inputs) {
  const auto weighted = static_cast<float>(int64_t{inputs.base} * inputs.ratio);
  const int32_t defended = ApplyDefence(FloorToInt(weighted * 0.0001f * inputs.skillCoefficient), inputs.defence);
  return FloorToInt(static_cast<float>(inputs.directDamage) + static_cast<float>(defended));
}

int32_t CriticalDamage(const DamageInputs& inputs) {
  const int32_t defended = ApplyDefence(inputs.base, inputs.defence);
  const float multiplier = static_cast<float>(inputs.criticalDamage) / config::kBasisPoints;
  return FloorToInt(multiplier * static_cast<float>(defended) + static_cast<float>(inputs.directDamage));
}

int32_t ScaleDamage(int64_t damage, float share) { return FloorToInt(share * static_cast<float>(damage)); }

int32_t RoundUpAmount(double value) { return CeilToInt(static_cast<float>(value)); }

float AttackSpeedFactor(int32_t attackSpeed) { return 1.f + static_cast<float>(attackSpeed) / kAttackSpeedThatDoubles; }

}  // namespace emberwick::combat
