/*
 * Holds the client's one set of tables, created on first use, and looks up constants in it.
 */
#include "config/configure_manager.h"

#include "config/constant_ids.h"

namespace emberwick::config {

Tables& ConfigureManager::CfgTable() {
  static Tables tables;
  return tables;
}

const CfgConstDefine* FindConstant(int id) { return ConfigureManager::CfgTable().TbConstDefine().GetOrDefault(id); }

}  // namespace emberwick::config
