// The arithmetic of a hit, free of entities and dice. Every step is a 32-bit float, and results saturate.
#pragma once

#include <cstdint>

#include "config/basis_points.h"

namespace emberwick::combat {

struct DamageInputs {
  int32_t base = 0;                      // The effect's formula, rounded up.
  int32_t ratio = config::kBasisPoints;  // Basis points.
  float skillCoefficient = 1;
  int32_t criticalDamage = config::kBasisPoints;  // The whole multiplier, in basis points.
  int32_t directDamage = 0;                       // Added after the defence curve.
  int32_t defence = 0;
};

// value² / (value + 5 × defence). A negative defence raises the value, until the curve breaks down and it counts as 0.
int32_t ApplyDefence(int32_t value, int32_t defence);

int32_t NormalDamage(const DamageInputs& inputs);

// Ignores the ratio and the skill coefficient, so it can be less than the normal hit of a strong skill.
int32_t CriticalDamage(const DamageInputs& inputs);

int32_t ScaleDamage(int64_t damage, float share);

// A formula's result as a damage base or a cure amount.
int32_t RoundUpAmount(double value);

// What attack speed divides cooldowns and execution times by.
float AttackSpeedFactor(int32_t attackSpeed);

}  // namespace emberwick::combat
