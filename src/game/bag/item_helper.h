// The attributes of equipment, in the shapes in which screens list them.
#pragma once

#include <string>
#include <vector>

#include "game/bag/item.h"

namespace emberwick::game {

struct EquipItemProperty {
  EAttributeType Id{};
  int64_t Value = 0;
};

struct EquipItemAttrComparisonResult {
  int32_t OldItemId = 0;
  int32_t NewItemId = 0;
  EAttributeType AttributedId{};
  int64_t Old = 0;
  int64_t New = 0;
};

struct ItemHelper {
  // In the player's language.
  static std::string GetAttributeName(EAttributeType type);
  static std::vector<EquipItemProperty> GetItemAttribute(const ItemPtr& item);
  // One line for each attribute of the new item; none when either item is missing.
  static std::vector<EquipItemAttrComparisonResult> CompareEquipItemAttr(const ItemPtr& oldItem,
                                                                         const ItemPtr& newItem);
};

}  // namespace emberwick::game
