/*
 * Keeps the daily shop's goods as the server last listed them and carries out purchases. A data
 * push replaces the list, joins each entry with its configured row and raises DailyLimitUpdate,
 * after which listeners can read the new state. A purchase is first checked locally, then sent;
 * stock counts change only when the reply arrives, and the same event follows. The dispatcher does
 * the sending and passes replies back to the manager it was given in Init.
 */
#include "features/shops/daily_limit_shop_manager.h"

#include <chrono>
#include <utility>

#include "config/configure_manager.h"
#include "config/generated/shops.h"
#include "engine/base/format.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "game/bag/item_define.h"
#include "game/net/net_mgr.h"
#include "game/net/push_handlers.h"
#include "game/rewards/get_item_detail_manager.h"
#include "game/role/role_player_manager.h"
#include "game/tips/tips_system_manager.h"
#include "protocol/live/shops.h"

namespace emberwick::shops {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::KLog;
using game::ItemDefine;

const framework::TimeService& ServerClock() { return framework::ClientTimeInfo::Instance(); }

void S2C_DailyLimitShopDataHandler(const live::S2C_DailyLimitShopData& message) {
  DailyLimitShopManager::Instance().StoreList(message);
}

// The tips of the buy reply's refusals.
constexpr std::pair<int32_t, const char*> kBuyRefusalTips[] = {
    {200080, "ui_shop_buy_item_enough"}, {200081, "ui_shop_buy_diamond_enough"}, {200082, "ui_shop_buy_coin_enough"}};

// The tip of a price that the role cannot pay.
const char* ShortOfTip(int32_t costItemId) {
  if (costItemId == ItemDefine::COMMON_ID_GEM) return "ui_shop_buy_diamond_enough";
  if (costItemId == ItemDefine::COMMON_ID_GOLD) return "ui_shop_buy_coin_enough";
  // Every cost other than gems and gold falls back to the item tip.
  return "ui_shop_buy_item_enough";
}

}  // namespace

// Joins the static row with the count bought so far. The cost is what CheckCanBuy tests; the
// commodity is what OnBuyReply shows as received.
void DailyLimitItemInfo::Init(const config::CfgGlobalShop& cfg, int32_t buytime) {
  AlreadyBuyCount = buytime;
  Id = cfg.Id;
  LimitCount = cfg.PurchaseTimesDaily;
  Gem = cfg.OriginalPrice;
  ExtendGem = cfg.Discount;
  costPropData = game::PropData(cfg.CostItems.Id, cfg.CostItems.Num, false);
  itemPropData = game::PropData(cfg.Commodity.Id, cfg.Commodity.Num, false);
}

void DailyLimitItemInfo::ReSet() {
  Id = 0;
  costPropData.Reset();
}

void DailyShopDispatcher::RequestDailyLimitShopData() { game::NetMgr::Instance().Send(live::C2S_DailyLimitShopData()); }

void DailyShopDispatcher::RequestRefreshDailyLimitShop() {
  game::NetMgr::Instance().Send(live::C2S_DailyLimitShopRefresh());
}

GameTask<> DailyShopDispatcher::RequestBuyDailyLimitItem(int32_t id) {
  live::C2S_DailyLimitShopBuyItem request;
  request.set_id(id);
  // Resumes when the reply is in, so the code after a call to this method must not expect the
  // purchase to be done.
  OnDailyLimitShopBuyItem(co_await game::NetMgr::Instance().Call(request));
}

void DailyShopDispatcher::OnDailyLimitShopBuyItem(const live::S2C_DailyLimitShopBuyItem& reply) {
  if (m_manager) m_manager->OnBuyReply(reply);
}

void DailyShopDispatcher::OnDailyLimitShopData(const live::S2C_DailyLimitShopData& message) {
  if (m_manager) m_manager->StoreList(message);
}

void DailyLimitShopManager::Init() {
  m_dailyLimitGiftDataDic.clear();
  m_dispatcher.Init(this);
}

DailyLimitItemPtr DailyLimitShopManager::GetData(int32_t id) const {
  const auto found = m_dailyLimitGiftDataDic.find(id);
  return found == m_dailyLimitGiftDataDic.end() ? nullptr : found->second;
}

void DailyLimitShopManager::AddData(int32_t id, DailyLimitItemPtr info) {
  // An id already held keeps its first record, and the new one is dropped. StoreList therefore
  // asks GetData first and updates the record it finds.
  m_dailyLimitGiftDataDic.try_emplace(id, std::move(info));
}

std::vector<DailyLimitItemPtr> DailyLimitShopManager::GetDataList() const {
  std::vector<DailyLimitItemPtr> list;
  for (const auto& [id, info] : m_dailyLimitGiftDataDic) list.push_back(info);
  return list;
}

// The raw time and its converted form must change together, as GetLeftTime counts from the
// converted one.
void DailyLimitShopManager::SetEndTime(int64_t endTime) {
  EndTime = endTime;
  EndDTTime = ServerClock().ToDateTime(endTime);
}

int32_t DailyLimitShopManager::GetLeftTime() const {
  const framework::DateTime now = ServerClock().ToDateTime(ServerClock().ServerNow());
  // Negative once the end has passed, so callers should test for 0 or less.
  return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::seconds>(EndDTTime - now).count());
}

// Checks in order that the item is known, the price can be paid and the limit is not reached; the
// first failure shows its tip and ends the check.
bool DailyLimitShopManager::CheckCanBuy(int32_t id) const {
  const DailyLimitItemPtr info = GetData(id);
  if (!info) {
    game::TipsSystemManager::Instance().AddMessage(Format("Not Found Shop ItemId:{0}", id));
    return false;
  }
  const game::PropData& cost = info->costPropData;
  if (game::RolePlayerManager::Instance().GetPackageItemNumber(cost.Id()) < cost.Number()) {
    game::ShowTip(ShortOfTip(cost.Id()));
    return false;
  }
  // A limit of 0 or less means no limit. With a limit of 3, a count of 2 still passes and 3 is
  // refused.
  if (info->LimitCount <= 0 || info->AlreadyBuyCount < info->LimitCount) return true;
  game::ShowTip("ui_shop_buy_buy_time_not_enough");
  return false;
}

void DailyLimitShopManager::BuyDailyLimitShop(int32_t id) {
  if (CheckCanBuy(id)) m_dispatcher.RequestBuyDailyLimitItem(id);
}

void DailyLimitShopManager::StoreList(const live::S2C_DailyLimitShopData& message) {
  ClearInfoData();
  const auto& rows = config::ConfigureManager::CfgTable().TbGlobalShop();
  for (const live::S2C_ShopItemData& entry : message.itemdata()) {
    // An id listed twice in one message reuses its record, and the later count wins.
    DailyLimitItemPtr info = GetData(entry.id());
    if (!info) {
      info = std::make_shared<DailyLimitItemInfo>();
      AddData(entry.id(), info);
    }
    if (const config::CfgGlobalShop* row = rows.GetOrDefault(entry.id())) {
      info->Init(*row, entry.buycount());
    } else {
      KLog::Debug("Error Config Id:{0}", entry.id());
    }
  }
  // Set before the event, so that listeners already read the new end time.
  SetEndTime(message.endtime());
  GameEventController::Instance().OnEvent(EGameEventEnum::DailyLimitUpdate);
}

void DailyLimitShopManager::OnBuyReply(const live::S2C_DailyLimitShopBuyItem& reply) {
  if (reply.error() != 0) {
    // Any other refusal shows nothing.
    for (const auto& [error, tip] : kBuyRefusalTips) {
      // Error 200081, for example, shows the diamond tip.
      if (error == reply.error()) game::ShowTip(tip);
    }
    return;
  }
  game::ShowTip("ui_shop_buy_succ");
  const DailyLimitItemPtr info = GetData(reply.itemdata().itemid());
  if (!info) return;
  // Takes the server's total instead of adding one, so the count cannot drift from the server's.
  info->AlreadyBuyCount = reply.itemdata().buycount();
  const game::PropData& goods = info->itemPropData;
  game::GetItemDetailManager::ShowGetItemDetailPanel(game::PropList{game::PropData(goods.Id(), goods.Number(), false)});
  GameEventController::Instance().OnEvent(EGameEventEnum::DailyLimitUpdate);
}

void RegisterDailyShopPushHandlers(game::PushHandlers& handlers) { handlers.Add(S2C_DailyLimitShopDataHandler); }

}  // namespace emberwick::shops
