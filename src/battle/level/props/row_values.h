// For the units that take their values straight from a table row.
#pragma once

#include <optional>
#include <vector>

#include "battle/units/fighter/scene_fighter_object.h"

namespace emberwick::battle {

// Nothing for a list of fewer than three numbers.
inline std::optional<Vec3> VectorOf(const std::vector<float>& list) {
  // Numbers after the third are ignored: {2, 1, 3, 9} gives (2, 1, 3), while {2, 1} gives nothing.
  // A caller can thus tell a missing vector from one of zeros.
  return list.size() < 3 ? std::nullopt : std::optional(Vec3(list[0], list[1], list[2]));
}

// For the rows of NPCs and traps.
template <class Row>
void AddRowAttributes(SceneFighterObject& unit, const Row& row) {
  using enum EPropertyType;
  // Level, AttackSpeed and DirectDamage take fixed start values here, whatever the row holds; the
  // others come from its columns.
  const std::pair<EPropertyType, int32_t> wholeNumbers[] = {{Level, 1},
                                                            {Attack, row.BaseAttack},
                                                            {Defence, row.BaseDefense},
                                                            {AttackSpeed, 0},
                                                            {Critical, row.Crit},
                                                            {MissCritical, row.CritMiss},
                                                            {CriticalDamage, row.CritDamage},
                                                            {Hit, row.Hit},
                                                            {Miss, row.HitMiss},
                                                            {DirectDamage, 0}};
  for (const auto& [property, value] : wholeNumbers) unit.AddAttribute<IntAttribute>(property, value);
  unit.AddAttribute<LongAttribute>(Sp, 0);
  // Current and maximum hit points both take BaseHp, so the unit starts at full health.
  unit.AddAttribute<LongAttribute>(Hp, row.BaseHp);
  unit.AddAttribute<LongAttribute>(HpMax, row.BaseHp);
  unit.AddAttribute<FloatAttribute>(MoveSpeed, row.MoveSpeed);
  unit.AddAttribute<FloatAttribute>(MoveSpeedAdd, 1.f);
  unit.AddAttribute<FloatAttribute>(WarningRadius, 0.f);
  // Info holds hit points of its own beside the attributes and must start equal to them: a BaseHp
  // of 500 goes into all four places. The unit's Info has to exist before this call.
  unit.Info()->HP = unit.Info()->HPMax = row.BaseHp;
}

}  // namespace emberwick::battle
