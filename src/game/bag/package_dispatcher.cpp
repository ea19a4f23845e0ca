/*
 * Connects server messages about the package to the player's store and to the interface. Pushes
 * change the store first and raise a game event afterwards, so listeners read the new state.
 * Requests made by the player wait for a reply and show the items it lists, without changing the
 * store themselves.
 */
#include "game/bag/package_dispatcher.h"

#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "game/bag/package_manager.h"
#include "game/net/net_mgr.h"
#include "game/net/push_handlers.h"
#include "game/rewards/get_item_detail_manager.h"
#include "protocol/live/items.h"

namespace emberwick::game {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;

void S2C_Package_ItemInfoHandler(const live::S2C_Package_ItemInfo& push) {
  ItemList stacks;
  for (const live::ItemInfo& info : push.itemlist()) stacks.push_back(Item::Create(info));
  // Hands over the whole list at once; AllItemInfo replaces the old contents and raises its own
  // event.
  RolePackage().AllItemInfo(stacks);
}

void S2C_Package_AddHandler(const live::S2C_Package_Add& push) {
  const live::ItemInfo& info = push.iteminfo();
  const ItemPtr item = RolePackage().AddItem(ItemUid{info.id()}, info.itemid(), info.count(), info.bind() > 0);
  // A stack that the store refused raises no event.
  if (item) GameEventController::Instance().OnEvent(EGameEventEnum::PackageAddItem, item);
}

void S2C_Package_RemoveHandler(const live::S2C_Package_Remove& push) {
  const ItemPtr item = RolePackage().GetItem(ItemUid{push.id()});
  if (!item) return;
  // Copied first because Remove releases the record, after which its ItemId reads 0.
  const int32_t itemId = item->ItemId;
  RolePackage().Remove(item->Id);
  GameEventController::Instance().OnEvent(EGameEventEnum::PackageRemoveItem, itemId, push.indexpos());
}

void S2C_Package_UpdateHandler(const live::S2C_Package_Update& push) {
  const ItemPtr item = RolePackage().GetItem(ItemUid{push.iteminfo().id()});
  if (!item) return;
  RolePackage().UpdateItem(item->Id, push.iteminfo().count());
  // The store updates this same record in place, so listeners find the new count in it.
  GameEventController::Instance().OnEvent(EGameEventEnum::PackageUpdateItem, item);
}

void S2C_GetItemListHandler(const live::S2C_GetItemList& push) {
  GetItemDetailManager::ShowGetItemDetailPanel(push.itemlist());
}

}  // namespace

// The handlers are local to this unit, so a new one is reached only if it is added here.
void RegisterPackagePushHandlers(game::PushHandlers& handlers) {
  handlers.Add(S2C_Package_ItemInfoHandler);
  handlers.Add(S2C_Package_AddHandler);
  handlers.Add(S2C_Package_RemoveHandler);
  handlers.Add(S2C_Package_UpdateHandler);
  handlers.Add(S2C_GetItemListHandler);
}

GameTask<> PackageDispatcher::RequestUseItem(ItemUid id, int32_t itemCfgId, int32_t useType, int32_t useNum) {
  live::C2S_UseItem request;
  request.set_id(ValueOf(id));
  request.set_itemid(itemCfgId);
  request.set_usetype(useType);
  request.set_usenum(useNum);
  const auto reply = co_await game::NetMgr::Instance().Call(request);
  // Any non-zero error ends the task after logging, and no panel is shown.
  if (reply.error() != 0) co_return framework::KLog::Error("RequestUseItem Error:{0}", reply.error());
  GetItemDetailManager::ShowGetItemDetailPanel(reply.itemlist());
}

// The picks are taken by value, so the coroutine owns its list even if the caller's is gone before
// it runs.
GameTask<> PackageDispatcher::RequestUseChooseBoxItem(ItemUid id, std::vector<Pick> picks) {
  live::C2S_ItemChooseBoxSelect request;
  request.set_id(ValueOf(id));
  for (const Pick& pick : picks) {
    // Each pick becomes one entry in the request, carrying just an item id and a count.
    live::ItemInfo& info = *request.add_itemlist();
    info.set_itemid(pick.ItemId);
    info.set_count(pick.Count);
  }
  const auto reply = co_await game::NetMgr::Instance().Call(request);
  GetItemDetailManager::ShowGetItemDetailPanel(reply.itemlist());
}

}  // namespace emberwick::game
