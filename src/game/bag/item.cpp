/*
 * Builds item records by joining a stack's own data with its configuration rows. The Create
 * overloads take a record from the class pool and pass through the Init chain, which looks up the
 * item row, then the equipment row, and caches the attributes. Later queries read the cached
 * pointers and map, so they need no further table lookup.
 */
#include "game/bag/item.h"

#include "config/configure_manager.h"
#include "framework/core/text/localization_manager.h"
#include "protocol/live/items.h"

namespace emberwick::game {

using config::ConfigureManager;

int64_t AttributeOf(const config::CfgItemEquipmentBase& row, EAttributeType type) {
  switch (type) {
    case EAttributeType::Hp: return row.Hp;
    case EAttributeType::Attack: return row.Attack;
    case EAttributeType::Defense: return row.Defense;
    case EAttributeType::HpAdd: return row.HpAdd;
    case EAttributeType::AttackAdd: return row.AttackAdd;
    case EAttributeType::DefenseAdd: return row.DefenseAdd;
    case EAttributeType::Crit: return row.Crit;
    case EAttributeType::CritMiss: return row.CritMiss;
    case EAttributeType::CritDamage: return row.CritDamage;
    case EAttributeType::Hit: return row.Hit;
    case EAttributeType::HitMiss: return row.HitMiss;
    case EAttributeType::AttackSpeed: return row.AttackSpeed;
    // Max and unknown values end here, and InitAttribute would drop such a zero.
    default: return 0;
  }
}

ItemPtr Item::Create() { return framework::KClassPool::GetObject<Item>(); }

ItemPtr Item::Create(int32_t itemId, int32_t num) { return Create(ItemUid{}, itemId, num, false); }

ItemPtr Item::Create(ItemUid id, int32_t itemId, int32_t num, bool isBind) {
  ItemPtr item = Create();
  item->Init(id, itemId, num, isBind);
  return item;
}

ItemPtr Item::Create(const live::ItemInfo& info) {
  return Create(ItemUid{info.id()}, info.itemid(), info.count(), info.bind() > 0);
}

void Item::Init(int32_t itemId) {
  // ItemId has to be set before InitAttribute, which uses it to find the equipment row.
  ItemId = itemId;
  Info = ConfigureManager::CfgTable().TbItemBase().GetOrDefault(itemId);
  InitAttribute();
}

void Item::Init(int32_t itemId, int32_t num) {
  Init(itemId);
  Count = num;
}

void Item::Init(ItemUid id, int32_t itemId, int32_t num, bool isBind) {
  Id = id;
  IsBind = isBind;
  Init(itemId, num);
}

void Item::InitAttribute() {
  // Clearing comes before the early return, so a record initialised again as a non-equipment item
  // keeps no old attributes.
  m_baseAttribute.clear();
  EquipInfo = ConfigureManager::CfgTable().TbItemEquipment().GetOrDefault(ItemId);
  if (!EquipInfo) return;
  for (const EAttributeType type : kAttributeTypes) {
    // A row with Attack 120 and Crit 0 stores one entry; GetAttribute still answers 0 for Crit.
    if (const int64_t value = AttributeOf(*EquipInfo, type); value > 0) m_baseAttribute[type] = value;
  }
}

// Assigning a fresh item resets each field, including ones added later, so a pooled record carries
// nothing over to its next use.
void Item::ReSet() { *this = Item(); }

std::string Item::Name() const { return Info ? framework::Localize(Info->Name) : ""; }

std::string Item::Desc() const { return Info ? framework::Localize(Info->Des) : ""; }

bool Item::IsEquipFor(int32_t career, int32_t pos) const {
  return EquipInfo && EquipInfo->Career == career && EquipInfo->Position == pos;
}

int64_t Item::GetAttribute(EAttributeType type) const {
  const auto found = m_baseAttribute.find(type);
  return found == m_baseAttribute.end() ? 0 : found->second;
}

}  // namespace emberwick::game
