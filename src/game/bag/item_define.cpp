/*
 * Builds the text key of an item type: 11 gives item_type_name11, 7 gives nothing.
 */
#include "game/bag/item_define.h"

namespace emberwick::game {

std::string ItemDefine::ItemTypeNameKey(int32_t type) {
  const bool isNamed = (type >= 1 && type <= 5) || (type >= 10 && type <= 12);
  return isNamed ? "item_type_name" + std::to_string(type) : "";
}

}  // namespace emberwick::game
