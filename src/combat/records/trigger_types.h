// The moments at which an effect can fire, and the bans that a status can put on a unit.
#pragma once

#include <cstdint>

namespace emberwick::combat {

// A point in a combat action at which listeners run. Listeners are keyed by the exact value, not by its bits.
enum class ActionPointType : int32_t {
  None = 0,
  PreCauseDamage = 1 << 1,
  PreReceiveDamage = 1 << 2,
  PostCauseDamage = 1 << 3,
  PostReceiveDamage = 1 << 4,
  PostGiveCure = 1 << 5,
  PostReceiveCure = 1 << 6,
  AssignEffect = 1 << 7,
  ReceiveEffect = 1 << 8,
  PostGiveStatus = 1 << 9,
  PostReceiveStatus = 1 << 10,
  PreGiveAttack = 1 << 11,
  PostGiveAttack = 1 << 12,
  PreReceiveAttack = 1 << 13,
  PostReceiveAttack = 1 << 14,
  PreJumpTo = 1 << 15,
  PostJumpTo = 1 << 16,
  PreSpell = 1 << 17,
  PostSpell = 1 << 18,
  PreGiveAttackEffect = 1 << 19,
  PostGiveAttackEffect = 1 << 20,
  PreReceiveAttackEffect = 1 << 21,
  PostReceiveAttackEffect = 1 << 22,
  Max,
};

enum class ConditionEventType : int32_t {
  CustomCondition = 0,
  WhenHPLower = 1,
  WhenHPPctLower = 2,
  WhenInTimeNoDamage = 3,
  WhenIntervalTime = 4,
  WhenUnitDead = 5,
  WhenCastSkill = 6,
};

// Only Instant, Condition and Action make an effect fire by itself.
enum class EffectTriggerType { None = 0, Instant = 1, Condition = 2, Action = 3, Interval = 4, ActionCondition = 5 };

enum class ActionControlType : int32_t { None = 0, MoveForbid = 2, AttackForbid = 4 };

constexpr ActionControlType operator|(ActionControlType a, ActionControlType b) {
  return static_cast<ActionControlType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

constexpr bool HasFlag(ActionControlType flags, ActionControlType flag) {
  return (static_cast<int32_t>(flags) & static_cast<int32_t>(flag)) != 0;
}

}  // namespace emberwick::combat
