// A hero's place in its team's formation.
#pragma once

#include <cstdint>

namespace emberwick::battle {

struct FormationInfo {
  // The column key: the hero row's Position.
  int32_t ColumIndex = 0;
  // How many members stood in that column when the hero joined.
  int32_t RowIndex = 0;
  // The slot: the team's size when the hero joined, until a ConfigFormation renumbers it.
  int32_t Index = 0;
};

}  // namespace emberwick::battle
