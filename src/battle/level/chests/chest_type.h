// The kinds of chest: a chest row's Type.
#pragma once

#include <cstdint>

namespace emberwick::battle {

enum class EChestType : int32_t { None, HeroChest, MonsterChest, HeroChestTower, HeroChestUpgrade };

}  // namespace emberwick::battle
