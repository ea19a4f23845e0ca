// The game's own tables, without a game around them.
#pragma once

#include "config/configure_manager.h"
#include "support/framework_test.h"

namespace emberwick {

class GameTablesTest : public FrameworkTest, public Object {
 protected:
  GameTablesTest() {
    Tables() = config::Tables();
    Tables().LoadFolder(engine::AssetCatalogue::DefaultFolder() / "tables");
  }

  static config::Tables& Tables() { return config::ConfigureManager::CfgTable(); }

  // Changes one row of a table. Pointers into that table end here.
  template <class Tb>
  static void EditRow(int key, auto edit) {
    const auto old = Tables().Get<Tb>().DataList();
    std::vector rows(old.begin(), old.end());
    for (auto& row : rows) {
      if (row.RowKey() == key) edit(row);
    }
    Tables().Set(Tb(std::move(rows)));
  }
};

}  // namespace emberwick
