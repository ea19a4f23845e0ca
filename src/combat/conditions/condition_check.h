// The filters that follow a condition's own parameter, as in "3000&!TargetState".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/entity/combat_entity_base.h"

namespace emberwick::combat {

// The text before the first "&".
std::string ConditionOwnParam(std::string_view conditionParam);
// The pieces after it that are not empty.
std::vector<std::string> ConditionCheckPieces(std::string_view conditionParam);

class ConditionCheck {
 public:
  // Nothing when the piece names no known check.
  static std::optional<ConditionCheck> Parse(std::string_view piece);
  // The name under which the piece's check is registered.
  static std::string TypeNameOf(std::string_view piece);

  bool IsInvert() const { return m_affectCheck.starts_with('!'); }
  // An action stands for its target.
  bool Passes(CombatEntityBase& target) const { return m_test(target, m_affectCheck) != IsInvert(); }

 private:
  using Test = bool (*)(CombatEntityBase& target, const std::string& affectCheck);

  ConditionCheck(Test test, std::string affectCheck) : m_test(test), m_affectCheck(std::move(affectCheck)) {}

  Test m_test;
  std::string m_affectCheck;
};

}  // namespace emberwick::combat
