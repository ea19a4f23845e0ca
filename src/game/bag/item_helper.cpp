/*
 * Turns the attributes cached in items into lists of names and values. The lists follow the order
 * of the enum, because the attribute map is sorted by type.
 */
#include "game/bag/item_helper.h"

#include "framework/core/text/localization_manager.h"

namespace emberwick::game {

std::string ItemHelper::GetAttributeName(EAttributeType type) {
  static constexpr const char* kNames[] = {"Hp",   "Attack",   "Defense",    "HpAdd", "AttackAdd", "DefenseAdd",
                                           "Crit", "CritMiss", "CritDamage", "Hit",   "HitMiss",   "AttackSpeed"};
  if (type < EAttributeType::Hp || type >= EAttributeType::Max) return "";
  // The enum starts at 1 and the array at 0: Crit is 7, so index 6 gives the key
  // AttributeName_Crit. Names must stay in enum order.
  return framework::Localize(std::string("AttributeName_") + kNames[static_cast<size_t>(type) - 1]);
}

std::vector<EquipItemProperty> ItemHelper::GetItemAttribute(const ItemPtr& item) {
  std::vector<EquipItemProperty> properties;
  if (!item) return properties;
  for (const auto& [type, value] : item->BaseAttribute()) properties.push_back({type, value});
  return properties;
}

std::vector<EquipItemAttrComparisonResult> ItemHelper::CompareEquipItemAttr(const ItemPtr& oldItem,
                                                                            const ItemPtr& newItem) {
  std::vector<EquipItemAttrComparisonResult> lines;
  if (!oldItem || !newItem) return lines;
  // An attribute found only on the old item gets no line; one found only on the new item shows Old
  // as 0.
  for (const auto& [type, value] : newItem->BaseAttribute()) {
    lines.push_back({.AttributedId = type, .Old = oldItem->GetAttribute(type), .New = value});
  }
  return lines;
}

}  // namespace emberwick::game
