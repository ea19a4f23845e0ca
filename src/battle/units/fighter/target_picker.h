// Chooses a target among candidates, by the rule of a hero's or a monster's row.
#pragma once

#include <cstdint>

namespace emberwick::battle {

class SceneFighterObject;

enum class ETargetType : int32_t { Nearest = 1, Farthest, LowestHp, HighestHp, HighestAttack };

// The first of equals wins. A rule that looks for the greatest never takes a value of 0; an unknown rule takes nobody.
class TargetPicker {
 public:
  explicit TargetPicker(int32_t targetType) : m_type(static_cast<ETargetType>(targetType)) {}

  void Consider(SceneFighterObject& candidate, float distance);
  SceneFighterObject* Chosen() const { return m_chosen; }

 private:
  ETargetType m_type;
  SceneFighterObject* m_chosen = nullptr;
  double m_best = 0;
};

}  // namespace emberwick::battle
