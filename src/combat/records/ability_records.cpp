/*
 * Builds asset addresses from ids and rewrites the texts of formulas.
 */
#include "combat/records/ability_records.h"

#include "engine/base/text.h"

namespace emberwick::combat {

std::string SkillAddress(int32_t skillId) { return "Skill_" + std::to_string(skillId); }
std::string ExecutionAddress(int32_t skillId) { return "Execution_" + std::to_string(skillId); }
std::string StatusAddress(int32_t statusId) { return "Status_" + std::to_string(statusId); }

std::string ProcessReplaceKV(std::string text, const StatusParams& params) {
  // With the pairs a to b and then b to c, the text "a" ends as "c", so the order of the pairs
  // matters.
  for (const auto& [key, value] : params) {
    if (!key.empty()) text = ReplaceAll(text, key, value);
  }
  return text;
}

std::string WithoutPercentSigns(std::string text) {
  std::erase(text, '%');
  return text;
}

}  // namespace emberwick::combat
