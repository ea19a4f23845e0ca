/*
 * Keeps a running best over candidates offered one at a time, so the order of the calls matters
 * only between equals.
 */
#include "battle/units/fighter/target_picker.h"

#include "battle/units/fighter/scene_fighter_object.h"

namespace emberwick::battle {

void TargetPicker::Consider(SceneFighterObject& candidate, float distance) {
  const auto attribute = [&](EPropertyType property) {
    return static_cast<double>(candidate.GetAttributeValue(property).value_or(0));
  };
  double value = distance;
  switch (m_type) {
    case ETargetType::Nearest:
    case ETargetType::Farthest: break;
    case ETargetType::LowestHp:
    case ETargetType::HighestHp: value = attribute(EPropertyType::Hp); break;
    case ETargetType::HighestAttack: value = attribute(EPropertyType::Attack); break;
    default: return;
  }
  const bool seeksLeast = m_type == ETargetType::Nearest || m_type == ETargetType::LowestHp;
  // m_best starts at 0, so a rule that seeks the least must take its first candidate
  // unconditionally: a distance of 4 would otherwise lose to 0.
  if (seeksLeast ? m_chosen && value >= m_best : value <= m_best) return;
  m_chosen = &candidate;
  m_best = value;
}

}  // namespace emberwick::battle
