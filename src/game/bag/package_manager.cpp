/*
 * Checks requests to use items before the dispatcher sends them, and holds the state of the choice
 * box being opened. GetItemChooseBoxList fills ChooseBoxList from the config, the screen then
 * changes ChooseCount on those shared options, and UseChooseBoxItem counts them and sends the
 * picks. ClearChooseBoxList releases the options once the box is done with. The role's package
 * needs Init first, because without the usable types IsCanUse is false for any type.
 */
#include "game/bag/package_manager.h"

#include <algorithm>

#include "config/configure_manager.h"
#include "config/constant_ids.h"
#include "config/generated/constants.h"
#include "config/shared_rules.h"
#include "framework/core/log/klog.h"
#include "game/red_dots/red_dot_manager.h"
#include "game/role/hero_roster.h"
#include "game/role/role_player_manager.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::game {
namespace {

using config::ConfigureManager;
using framework::KLog;

constexpr int32_t kSent = 0;
constexpr int32_t kRefused = 1;

}  // namespace

PackageManager& RolePackage() { return game::RolePlayerManager::Instance().PackageManager(); }

std::shared_ptr<ChooseItemData> ChooseItemData::Create(int32_t itemId, int32_t rewardCount) {
  auto option = framework::KClassPool::GetObject<ChooseItemData>();
  option->ItemData = Item::Create(itemId, rewardCount);
  return option;
}

// Create does not touch ChooseCount, so the 0 set here is what keeps old picks out of an option
// that is taken from the pool again. The exchange empties ItemData as the item goes back, so the
// option no longer points at it.
void ChooseItemData::ReSet() {
  framework::KClassPool::Store(std::exchange(ItemData, nullptr));
  ChooseCount = 0;
}

void PackageManager::Init() {
  m_isRolePackage = true;
  // Cleared first, so that a second Init leaves no types from the first. Without the constant's
  // row the set stays empty, and nothing counts as usable.
  CanUseType.clear();
  if (const auto* row = config::FindConstant(config::constant::kUsableItemTypes)) {
    CanUseType.insert(row->ValueList.begin(), row->ValueList.end());
  }
}

bool PackageManager::IsCanUse(int32_t itemType) const {
  return CanUseType.contains(itemType) && !GetItemsByType(itemType).empty();
}

void PackageManager::UpdateItemType() {
  // A battle bag stops here; otherwise its contents would overwrite what the role's package says
  // about the dot.
  if (!m_isRolePackage) return;
  const bool holdsUsable = std::ranges::any_of(CanUseType, [this](int32_t type) { return IsCanUse(type); });
  RedDotManager::Instance().ChangeValue(kCanUseRedDot, holdsUsable);
}

bool PackageManager::HaveCanCompose(int32_t heroId, int32_t itemId) const {
  const config::Tables& tables = ConfigureManager::CfgTable();
  const game::HeroPtr hero = Roster().GetHeroByCfg(heroId);
  const auto* equipment = tables.TbItemEquipment().GetOrDefault(itemId);
  const auto* row = tables.TbItemBase().GetOrDefault(itemId);
  if (!hero || !equipment || !row || !tables.TbItemCompose().GetOrDefault(row->ComposeId)) return false;
  // Worn pieces are added to those in the package: 2 held and 1 worn make 3, which is enough if
  // kPiecesPerMerge is 3 or less. Equipment whose ComposeId has no row was turned down above,
  // however many there are.
  return GetItemNumber(itemId) + hero->WornCount(equipment->Position, itemId) >= config::kPiecesPerMerge;
}

void PackageManager::UseItem(ItemUid id, int32_t itemCfgId, int32_t useType, int32_t useNum) {
  if (useNum <= 0) return KLog::Error("UseItem Error: ItemCfgId:{0} UseNum Error:{1}", itemCfgId, useNum);
  const ItemPtr stack = GetItem(itemCfgId);
  if (!stack) return KLog::Error("UseItem Error: ItemCfgId:{0} Not Find", itemCfgId);
  if (useType != stack->ItemType()) {
    return KLog::Error("UseItem Error: ItemCfgId:{0} UseType Error TargetUseType:{1} ItemUseType:{2}", itemCfgId,
                       useType, stack->ItemType());
  }
  if (const int64_t held = GetItemNumber(itemCfgId); held < useNum) {
    return KLog::Error("UseItem Error: ItemCfgId:{0} UseNum Error:{1} Count:{2}", itemCfgId, useNum, held);
  }
  m_dispatcher.RequestUseItem(id, itemCfgId, useType, useNum);
}

const ChooseItemList& PackageManager::GetItemChooseBoxList(int32_t itemId) {
  // Comes before the checks, so each early return hands back an empty list and not the last box's
  // options. The result is a reference to the member, which the next call refills.
  ClearChooseBoxList();
  ChooseItem = GetItem(itemId);
  const config::Tables& tables = ConfigureManager::CfgTable();
  const auto* row = tables.TbItemBase().GetOrDefault(itemId);
  if (!row) return ChooseBoxList;
  if (row->ItemType != ItemDefine::ITEM_TYPE_HERO_CHOOSE_CARD) {
    KLog::Error("GetItemChooseBoxList Error: ItemCfgId:{0} ItemType Error:{1}", itemId, row->ItemType);
    return ChooseBoxList;
  }
  const int32_t boxId = row->TypeValue.empty() ? 0 : row->TypeValue.front();
  const auto* box = tables.TbItemChooseBoxBase().GetOrDefault(boxId);
  if (!box) {
    KLog::Error("GetItemChooseBoxList Error: ItemCfgId:{0} ChooseBoxId:{1} Not Find", itemId, boxId);
    return ChooseBoxList;
  }
  for (const auto& option : box->Rewards) ChooseBoxList.push_back(ChooseItemData::Create(option.Id, option.Num));
  return ChooseBoxList;
}

int64_t PackageManager::GetChooseBoxItemCount() const {
  int64_t picks = 0;
  for (const auto& option : ChooseBoxList) picks += option->ChooseCount;
  return picks;
}

// The limit is the count of the stack in ChooseItem: for a stack of 3, picks of 2 and 1 reach it.
// Without a stack the limit is 0, so it counts as reached from the start.
bool PackageManager::IsMaxChooseNum() const { return GetChooseBoxItemCount() >= (ChooseItem ? ChooseItem->Count : 0); }

int32_t PackageManager::UseChooseBoxItem(ItemUid costItemUID, const ChooseItemList& chooseItems) {
  const ItemPtr box = GetItem(costItemUID);
  const int64_t held = box ? GetItemNumber(box->ItemId) : 0;
  // Counted over ChooseBoxList, not over chooseItems, so the options passed in have to be the same
  // objects that the list holds.
  const int64_t chosen = GetChooseBoxItemCount();
  if (held <= 0) {
    game::ShowTipText("没有该物品");
    return kRefused;
  }
  if (chosen <= 0) {
    game::ShowTip("ui_package_choose_item");
    return kRefused;
  }
  if (held < chosen) {
    game::ShowTipText("选择的物品超过限制");
    return kRefused;
  }
  std::vector<PackageDispatcher::Pick> picks;
  for (const auto& option : chooseItems) {
    // Options without a pick are left out: counts of 2, 0 and 1 send two entries.
    if (option->ChooseCount > 0) picks.push_back({option->ItemData->ItemId, option->ChooseCount});
  }
  m_dispatcher.RequestUseChooseBoxItem(costItemUID, std::move(picks));
  return kSent;
}

// Copies of the list share these options, so their holder drops them before calling this, as
// UIPropShowView::OnHide does.
void PackageManager::ClearChooseBoxList() {
  for (const auto& option : ChooseBoxList) option->Release();
  ChooseBoxList.clear();
}

}  // namespace emberwick::game
