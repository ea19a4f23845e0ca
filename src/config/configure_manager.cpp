#include "config/configure_manager.h"

namespace emberwick::config {

Tables& ConfigureManager::CfgTable() {
  static Tables tables;
  return tables;
}

}  // namespace emberwick::config
