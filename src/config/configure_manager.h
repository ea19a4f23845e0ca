// The client's way to its config tables: ConfigureManager::CfgTable().TbHeroBase().GetOrDefault(id).
#pragma once

#include <string>

#include "config/generated/tables.h"

namespace emberwick::config {

class ConfigureManager {
 public:
  // Starts from a fresh root and loads every table through the resource manager; fails with the first error.
  // This and LoadBuffByte are in the library config_loader, so that the tables themselves need no engine.
  static GameTask<> Init();
  // A missing asset is reported and gives a reader over no bytes.
  static GameTask<TableDataReader> LoadBuffByte(std::string file);

  // Holds no table until Init, or a test, loads them.
  static Tables& CfgTable();
};

}  // namespace emberwick::config
