/*
 * Picks the source of a skill's execution address by the unit's kind, so that only heroes and
 * towers need a table row.
 */
#include "combat/owner/fighter.h"

#include "combat/records/ability_records.h"
#include "config/configure_manager.h"
#include "config/generated/heroes.h"

namespace emberwick::combat {

std::string IFighter::GetExecutionAddress(int32_t skillId) const {
  if (Kind() != FighterKind::Hero && Kind() != FighterKind::Tower) return ExecutionAddress(skillId);
  return config::ConfigureManager::CfgTable().TbHeroSkill().Get(skillId).ExecutionConfig;
}

}  // namespace emberwick::combat
