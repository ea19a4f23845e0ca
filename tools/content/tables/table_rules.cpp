/*
 * Runs the rule groups in a fixed order, which sets the order of their findings, and words the
 * finding for a reference to a missing row.
 */
#include "content/tables/table_rules.h"

#include <fmt/core.h>

#include "config/schema.h"

namespace emberwick::content {

std::string TableRules::NoSuchRow(size_t table, int64_t id) {
  // table is a position in TableSchemas, as kIndex and kTableIndex are.
  return fmt::format("{} has no row {}", config::TableSchemas()[table].name, id);
}

void CheckAllRules(const TableRules& rules) {
  CheckConstantRules(rules);
  CheckHeroRules(rules);
  CheckBattleRules(rules);
  CheckItemRules(rules);
  CheckProgressRules(rules);
  CheckGuideRules(rules);
  CheckShopRules(rules);
  CheckBossRules(rules);
  CheckDungeonRules(rules);
}

}  // namespace emberwick::content
