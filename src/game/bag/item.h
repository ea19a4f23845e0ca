// One stack of an item.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/generated/items.h"
#include "framework/core/pool/class_pool.h"
#include "game/bag/item_define.h"

namespace emberwick::live {
class ItemInfo;
}  // namespace emberwick::live

namespace emberwick::game {

class Item;
using ItemPtr = std::shared_ptr<Item>;
using ItemList = std::vector<ItemPtr>;
using AttributeMap = std::map<EAttributeType, int64_t>;

// The value of one attribute in an equipment row.
int64_t AttributeOf(const config::CfgItemEquipmentBase& row, EAttributeType type);

// Pooled. After Release, whoever still holds the record sees an empty one.
class Item : public framework::IObjectBase {
 public:
  static ItemPtr Create();
  static ItemPtr Create(int32_t itemId, int32_t num = 0);
  static ItemPtr Create(ItemUid id, int32_t itemId, int32_t num, bool isBind);
  static ItemPtr Create(const live::ItemInfo& info);

  void Init(int32_t itemId);
  void Init(int32_t itemId, int32_t num);
  void Init(ItemUid id, int32_t itemId, int32_t num, bool isBind);
  void ReSet() override;
  void UpdateCount(int32_t count) { Count = count; }

  int32_t ItemType() const { return Info ? Info->ItemType : 0; }
  int32_t Quality() const { return Info ? Info->Quality : 0; }
  // In the player's language.
  std::string Name() const;
  std::string Desc() const;
  int32_t MaxOverlap() const { return Info ? Info->OverlapMax : 1; }
  bool IsOverLapMax() const { return Info && Count >= Info->OverlapMax; }

  bool IsEquip() const { return EquipInfo != nullptr; }
  // Whether it is equipment made for exactly this career and part.
  bool IsEquipFor(int32_t career, int32_t pos) const;
  // Holds the positive attributes only.
  const AttributeMap& BaseAttribute() const { return m_baseAttribute; }
  int64_t GetAttribute(EAttributeType type) const;

  ItemUid Id{};
  int32_t ItemId = 0;
  bool IsBind = false;
  int32_t Count = 0;
  // Either row may be missing.
  const config::CfgItemBase* Info = nullptr;
  const config::CfgItemEquipmentBase* EquipInfo = nullptr;

 private:
  void InitAttribute();

  AttributeMap m_baseAttribute;
};

}  // namespace emberwick::game
