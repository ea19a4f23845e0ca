/*
 * Turns a request to use a bag item into a payout: UseItem opens chest cards or cashes offline
 * time, and ChooseFromBox pays what the player picks from a choice box. Both look the stack up by
 * its id, check the request against the item's table row and gather a Loot before anything is
 * taken, so a refused request costs no item. Only then is the price removed, the loot given and
 * the same loot listed in the reply.
 */
#include <algorithm>
#include <optional>

#include "config/shared_rules.h"
#include "localserver/rules/loot.h"
#include "localserver/rules/rules.h"
#include "protocol/legacy/items.h"
#include "simserver/items/drop_rand_group.h"
#include "simserver/levels/offline_reward_mgr.h"
#include "simserver/player/entry_messages.h"

namespace emberwick::localserver {
namespace {

// An item with no type values yields 0, which is then looked up as a box id or taken as zero
// seconds.
int32_t FirstTypeValue(const config::CfgItemBase& item) { return item.TypeValue.empty() ? 0 : item.TypeValue[0]; }

// The fixed rewards are added once, multiplied by count, while the drop group is asked again for
// each card: three cards bring triple rewards and three drop lists. No value means that the box id
// has no row.
std::optional<Loot> OpenChestCards(SRolePlayer& player, int32_t boxId, int32_t count) {
  const auto* box = player.Tables().TbItemBoxDropBase().GetOrDefault(boxId);
  if (!box) return std::nullopt;
  Loot loot;
  loot.Add(box->Rewards, count);
  const simserver::SDropRandGroup group(player.Context(), *box);
  for (int32_t card = 0; card < count; ++card) {
    for (const auto& drop : group.GetDropItemList()) loot.Add(drop.id(), drop.number(), drop.binding());
  }
  return loot;
}

std::optional<Loot> CashOfflineTime(SRolePlayer& player, int32_t secondsEach, int32_t count) {
  // The product is taken in 64 bits, since 86,400 seconds times 30,000 items is already more than
  // an int32_t holds.
  const auto items = simserver::OfflineRewardMgr(player).RewardForSeconds(int64_t{secondsEach} * count);
  // Time that earns nothing counts as a failure, so UseItem refuses it and the items stay in the
  // bag.
  if (items.empty()) return std::nullopt;
  Loot loot;
  for (const auto& item : items) loot.Add(item.ItemId, item.Count, item.IsBind);
  return loot;
}

int32_t UseItem(Play& play, const live::C2S_UseItem& request, live::S2C_UseItem& reply) {
  SRolePlayer& player = play.player;
  const simserver::SItem* stack = player.PackageMgr().GetItemById(request.id());
  if (!stack || !stack->Info || stack->ItemId != request.itemid()) return ErrorCode::ERR_UseItem_ItemNotFind;
  const config::CfgItemBase& item = *stack->Info;
  const int32_t count = request.usenum();
  const bool isUsable =
      item.ItemType == config::item_type::kChestCard || item.ItemType == config::item_type::kOfflineTime;
  if (!isUsable || request.usetype() != item.ItemType) return ErrorCode::ERR_UseItem_UseTypeError;
  // This has to be checked apart from the owned number, because a negative count would pass the
  // comparison below.
  if (count <= 0) return ErrorCode::ERR_UseItem_UseCountNotMatchItemCount;
  if (count > player.GetItemNumber(item.Id)) return ErrorCode::ERR_UseItem_EnoughItemCount;

  // The check on isUsable has left just two types, so whatever is not a chest card is offline time
  // here.
  const auto open = item.ItemType == config::item_type::kChestCard ? OpenChestCards : CashOfflineTime;
  const std::optional<Loot> loot = open(player, FirstTypeValue(item), count);
  if (!loot) return ErrorCode::ERR_UseItem_ItemTypeValueError;
  player.RemoveItem(item.Id, count);
  loot->GiveTo(player);
  loot->ListIn(*reply.mutable_itemlist());
  reply.set_usetype(item.ItemType);
  return ErrorCode::ERR_Success;
}

int32_t ChooseFromBox(Play& play, const live::C2S_ItemChooseBoxSelect& request, live::S2C_ItemChooseBoxSelect& reply) {
  SRolePlayer& player = play.player;
  const simserver::SItem* stack = player.PackageMgr().GetItemById(request.id());
  if (!stack || !stack->Info) return ErrorCode::ERR_UseItem_ItemNotFind;
  const config::CfgItemBase& item = *stack->Info;
  if (item.ItemType != config::item_type::kChoiceBox) return ErrorCode::ERR_UseItem_UseTypeError;
  const auto* box = player.Tables().TbItemChooseBoxBase().GetOrDefault(FirstTypeValue(item));
  if (!box) return ErrorCode::ERR_UseItem_ItemTypeValueError;

  Loot loot;
  int64_t boxesUsed = 0;
  for (const live::ItemInfo& pick : request.itemlist()) {
    const auto option = std::ranges::find(box->Rewards, pick.itemid(), &config::CfgNeedItem::Id);
    if (option == box->Rewards.end()) return ErrorCode::ERR_UseItem_ItemTypeValueError;
    if (pick.count() <= 0) return ErrorCode::ERR_UseItem_UseCountNotMatchItemCount;
    // A pick's count is in boxes, not in items: an option with Num 5 picked with count 2 uses two
    // boxes and adds 10 of the item.
    boxesUsed += pick.count();
    loot.Add(option->Id, int64_t{option->Num} * pick.count(), false);
  }
  // Each pick adds at least 1, so the sum is 0 only when the request lists no picks.
  if (boxesUsed == 0) return ErrorCode::ERR_UseItem_UseCountNotMatchItemCount;
  if (boxesUsed > player.GetItemNumber(item.Id)) return ErrorCode::ERR_UseItem_EnoughItemCount;

  player.RemoveItem(item.Id, static_cast<int32_t>(boxesUsed));
  loot.GiveTo(player);
  loot.ListIn(*reply.mutable_itemlist());
  return ErrorCode::ERR_Success;
}

}  // namespace

// The bag.
void AddItemService(ServiceBook& services) {
  services.After({AddRoleService});
  services.rules.Add(UseItem);
  services.rules.Add(ChooseFromBox);
  services.liveForms.AddTwin<legacy::S2C_Package_ItemInfo, live::S2C_Package_ItemInfo>();
  services.liveForms.AddTwin<legacy::S2C_Package_Add, live::S2C_Package_Add>();
  services.liveForms.AddTwin<legacy::S2C_Package_Update, live::S2C_Package_Update>();
  services.liveForms.AddTwin<legacy::S2C_Package_Remove, live::S2C_Package_Remove>();
  services.entry.push_back([](SRolePlayer& player) { player.Push(simserver::BuildPackageData(player)); });
}

}  // namespace emberwick::localserver
