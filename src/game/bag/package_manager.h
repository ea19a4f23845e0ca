// The player's package, and the use of what is in it. A team in battle carries a second one as its bag.
#pragma once

#include <set>
#include <vector>

#include "game/bag/item_manager.h"
#include "game/bag/package_dispatcher.h"

namespace emberwick::game {

// One option of a choice box.
class ChooseItemData : public framework::IObjectBase {
 public:
  static std::shared_ptr<ChooseItemData> Create(int32_t itemId, int32_t rewardCount);

  void SetCount(int32_t count) { ChooseCount = count; }
  void ReSet() override;

  // What one pick gives.
  ItemPtr ItemData;
  int32_t ChooseCount = 0;
};

using ChooseItemList = std::vector<std::shared_ptr<ChooseItemData>>;

class PackageManager : public ItemManager {
 public:
  static constexpr char kCanUseRedDot[] = "UI_PACKAGE|UI_PACKAGE_CANUSE_ITEM";

  // Makes this the role's package, which alone writes the red dot. A battle bag needs no Init.
  void Init();
  void Dispose() { ClearData(); }

  // Whether the type is usable and some of it is held.
  bool IsCanUse(int32_t itemType) const;
  // Whether there is enough of this equipment to merge, counting what the hero of that config id wears.
  bool HaveCanCompose(int32_t heroId, int32_t itemId) const;
  // A request that cannot succeed is logged and not sent.
  void UseItem(ItemUid id, int32_t itemCfgId, int32_t useType, int32_t useNum);

  // Makes a choice box the one being opened, and lists its options.
  const ChooseItemList& GetItemChooseBoxList(int32_t itemId);
  int64_t GetChooseBoxItemCount() const;
  bool IsMaxChooseNum() const;
  // 0 when the request was sent; 1 when a tip says why not.
  int32_t UseChooseBoxItem(ItemUid costItemUID, const ChooseItemList& chooseItems);
  void ClearChooseBoxList();

  std::set<int32_t> CanUseType;
  // What the player has picked on the compose screen; the materials are in the order of picking.
  ItemUid EquipComposeBaseItemUniqueId{};
  std::vector<ItemUid> EquipComposeMaterialUniqueId;
  int32_t MaterialTargetId = 0;
  // The choice box being opened: its options and its first stack.
  ChooseItemList ChooseBoxList;
  ItemPtr ChooseItem;

 private:
  void UpdateItemType() override;

  PackageDispatcher m_dispatcher;
  bool m_isRolePackage = false;
};

// The package of the role hub.
PackageManager& RolePackage();

}  // namespace emberwick::game
