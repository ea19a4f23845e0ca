// The names by which the combat rules and the units' attributes refer to a property and to a change of it.
#pragma once

#include <cstdint>

namespace emberwick::combat {

enum class EPropertyType : int32_t {
  None = 0,
  Level = 1,
  StarLevel = 2,
  Name = 3,
  Attack = 4,
  Defence = 5,
  Hp = 6,
  HpMax = 7,
  Critical = 8,
  MissCritical = 9,
  CriticalDamage = 10,
  Hit = 11,
  Miss = 12,
  Sp = 13,
  WarningRadius = 14,
  PatrolRadius = 15,
  MoveSpeed = 16,
  MoveSpeedAdd = 17,
  BornPosition = 18,
  AttackSpeed = 19,
  DirectDamage = 20,
};

// The four sums of a numeric attribute. The percentages are basis points.
enum class ModifierType : int32_t { Add = 0, PctAdd = 1, FinalAdd = 2, FinalPctAdd = 3 };

// Base of the int, long and float modifiers. The rules only keep one to hand it back later.
class ModifierAttribute {
 public:
  virtual ~ModifierAttribute() = default;
};

// A place on a unit's model.
enum class EAttachPointType : int32_t {
  RootPoint = -1,
  UIPoint = 0,
  WeaponPoint = 1,
  HurtPoint = 2,
  BuffTop = 3,
  BuffMiddle = 4,
  BuffBottom = 5,
  LeftHand = 6,
  RightHand = 7,
};

}  // namespace emberwick::combat
