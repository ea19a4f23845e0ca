#include "content/tables/table_rules.h"

#include <fmt/core.h>

#include "config/schema.h"

namespace emberwick::content {

std::string TableRules::NoSuchRow(std::size_t table, std::int64_t id) {
  return fmt::format("{} has no row {}", config::TableSchemas()[table].name, id);
}

void CheckAllRules(const TableRules& rules) {
  CheckConstantRules(rules);
  CheckHeroRules(rules);
  CheckBattleRules(rules);
  CheckItemRules(rules);
  CheckProgressRules(rules);
  CheckGuideRules(rules);
}

}  // namespace emberwick::content
