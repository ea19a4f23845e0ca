/*
 * Splits a condition's text at "&" into its own parameter and its filter pieces, and turns a piece
 * into a check that can be run on an entity or an action.
 */
#include "combat/conditions/condition_check.h"

#include <algorithm>

#include "combat/entity/combat_entity.h"
#include "engine/base/cast.h"
#include "engine/base/text.h"
#include "framework/core/log/klog.h"

namespace emberwick::combat {
namespace {

// Whether the target has the status whose id is 0. The rest of the piece plays no part.
bool ConditionTargetStateCheck(CombatEntityBase& target, const std::string& affectCheck) {
  const auto* action = dynamic_cast<ActionExecution*>(&target);
  const CombatEntity* entity = action ? action->Target.Get() : CastTo<CombatEntity>(&target);
  // With no entity the plain check fails, and so its "!" form passes.
  if (!entity) return false;
  const bool hasState = entity->HasStatus(0);
  framework::KLog::Debug("ConditionTargetStateCheck CheckCondition " + entity->Name() +
                         (hasState ? " true" : " " + affectCheck + " false"));
  return hasState;
}

}  // namespace

std::string ConditionOwnParam(std::string_view conditionParam) {
  // Without an "&", find returns npos and the whole text is the parameter.
  return std::string(conditionParam.substr(0, conditionParam.find('&')));
}

std::vector<std::string> ConditionCheckPieces(std::string_view conditionParam) {
  const size_t first = conditionParam.find('&');
  if (first == std::string_view::npos) return {};
  // "3000&!TargetState" is split from the "&" on, which gives an empty piece and "!TargetState";
  // the empty one is dropped below.
  std::vector<std::string> pieces = Split(conditionParam.substr(first), '&');
  std::erase(pieces, "");
  return pieces;
}

std::optional<ConditionCheck> ConditionCheck::Parse(std::string_view piece) {
  if (TypeNameOf(piece) != "Game.Combat.ConditionTargetStateCheck") return std::nullopt;
  // Only the stored copy is lowercased, after the case-sensitive name test. It keeps its leading
  // "!", which IsInvert reads.
  return ConditionCheck(ConditionTargetStateCheck, ToLower(piece));
}

std::string ConditionCheck::TypeNameOf(std::string_view piece) {
  while (piece.starts_with('!')) piece.remove_prefix(1);
  // "≤" is several bytes in UTF-8, so it is searched for as a string and not as one of a set of
  // characters. "Hp<=50" gives "Hp"; with no operator, the whole piece is the name.
  const std::string_view name = piece.substr(0, std::min(piece.find_first_of("<="), piece.find("≤")));
  return "Game.Combat.Condition" + std::string(name) + "Check";
}

}  // namespace emberwick::combat
