/*
 * Carries a purchase from the shop to the platform and keeps the gem packs on offer. A buy request
 * goes out through the dispatcher; the server's order push then comes back through a handler into
 * RequestRealPay, which fills a PayOrderInfo from the pay table and hands it to the port. The pack
 * list takes a similar way: a request, a push, then OnDiamondShopList and an event for the
 * screens. BuyPayItem only checks the limits of minors and sends nothing, so a caller has to run
 * it before requesting the buy.
 */
#include "game/pay/pay_recharge_manager.h"

#include <fmt/format.h>

#include "config/configure_manager.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/hints/ui_common_hint.h"
#include "game/net/net_mgr.h"
#include "game/net/push_handlers.h"
#include "game/role/role_player_manager.h"
#include "game/tips/tips_system_manager.h"
#include "protocol/live/shops.h"

namespace emberwick::game {
namespace {

using framework::KLog;
using Manager = PayRechargeManager;

// The law's notices, as the platform requires them to read.
constexpr const char* kUnderEight =
    "根据《关于防止未成年人沉迷网络游戏的通知》，本游戏不为未满8周岁的用户提供游戏充值服务。";
// The amounts and ages in this text have to agree with YoungerSingleRecharge, YoungerMaxRecharge
// and the age bounds in MinorsRefusal; changing one means changing the other.
constexpr const char* kYoungerSingle =
    "根据《关于防止未成年人沉迷网络游戏的通知》，游戏中8周岁以上未满16周岁的用户，单笔充值金额不得超过50元人民币，"
    "每月充值金额累积不得超过200元人民币。";
// Tied in the same way to ShaoNianSingleRecharge and ShaoNianMaxRecharge.
constexpr const char* kShaoNianSingle =
    "根据《关于防止未成年人沉迷网络游戏的通知》，游戏中16周岁以上未满18周岁的用户，单笔充值金额不得超过100元人民币，"
    "每月充值金额累积不得超过400元人民币。";
constexpr const char* kOverMonthly =
    "您目前为未成年人账号，已被纳入防沉迷系统，根据《关于防止未成年人沉迷网络游戏的通知》，您已超出支付上限，无法继续充"
    "值。";

// Type 37: a centre button alone, and a tap outside closes.
constexpr HintType kRefusalHint = HintType::Text | HintType::Center | HintType::TouchExit;

void S2C_GetDiamonShopListHandler(const live::S2C_GetDiamonShopList& message) {
  Manager::Instance().OnDiamondShopList(message);
}

void S2C_PayOrderDataHandler(const live::S2C_PayOrderData& message) {
  Manager::Instance().RequestRealPay(message.orderid(), message.callurl(), message.payid());
}

}  // namespace

void PayRechargeDispatcher::RequestGetDiamondShopList() { NetMgr::Instance().Send(live::C2S_GetDiamonShopList()); }

GameTask<> PayRechargeDispatcher::RequestDiamondShopBuy(int32_t itemId) {
  live::C2S_DiamondShopBuy request;
  request.set_itemid(itemId);
  // An empty reply shows no tip here; only a reply that carries an error code does.
  const auto reply = co_await NetMgr::Instance().Call(request, OnFailure{});
  // The player may have paid already: a refused order must not pass in silence.
  if (reply && reply->error() != 0) ShowTip("ui_first_gift_buy_fail");
}

// The limits are inclusive, and the single limit is tested before the total. At age 15, a price of
// 50 on top of 150 makes 200 and passes, while 50 on top of 151 makes 201 and gets the monthly
// text. A price of 60 gets the single-purchase text whatever the total. Below 8 even a price of 0
// is refused; from 18 on nothing is.
std::optional<std::string> MinorsRefusal(int32_t age, int32_t price, int32_t rechargeCount) {
  // Widened to 64 bits before adding, so a large recharge count cannot overflow the sum.
  const int64_t total = int64_t{price} + rechargeCount;
  if (age < 8) return kUnderEight;
  if (age <= 15) {
    if (price > Manager::YoungerSingleRecharge) return kYoungerSingle;
    if (total > Manager::YoungerMaxRecharge) return kOverMonthly;
    return std::nullopt;
  }
  if (age <= 17) {
    if (price > Manager::ShaoNianSingleRecharge) return kShaoNianSingle;
    if (total > Manager::ShaoNianMaxRecharge) return kOverMonthly;
  }
  return std::nullopt;
}

void PayRechargeManager::Init() {
  m_dispatcher.Init(this);
  m_payItemDataDic.clear();
  for (const config::CfgPay& row : config::ConfigureManager::CfgTable().TbPay().DataList()) {
    // Creates the item in the map and fills it there; if two rows shared an id, the later would
    // win.
    m_payItemDataDic[row.Id].Init(row);
  }
}

// Unlinks the dispatcher, after which RequestDiamondShopBuy does nothing until the next Init. The
// gem packs stay until ClearData or a new list.
void PayRechargeManager::Dispose() {
  m_payItemDataDic.clear();
  m_dispatcher.Dispose();
}

void PayRechargeManager::ClearData() { m_payRechargeDataDic.clear(); }

void PayRechargeManager::AddPayData(const DiamondShopItemPtr& item) {
  // try_emplace keeps the pack stored first. The item must not be null, as its id is read without
  // a check.
  if (!m_payRechargeDataDic.try_emplace(item->Id, item).second) KLog::Warning("AddPayData failed, id:{0}", item->Id);
}

DiamondShopItemPtr PayRechargeManager::GetPayRechargeData(int32_t id) const {
  const auto found = m_payRechargeDataDic.find(id);
  return found == m_payRechargeDataDic.end() ? nullptr : found->second;
}

std::vector<DiamondShopItemPtr> PayRechargeManager::GetDataList() const {
  std::vector<DiamondShopItemPtr> list;
  for (const auto& [id, item] : m_payRechargeDataDic) list.push_back(item);
  return list;
}

// The pay id plays no part: the role's age and recharge count and the price decide.
bool PayRechargeManager::BuyPayItem(int32_t, int32_t price) {
  const RoleData& role = RolePlayerManager::Instance().RoleData();
  const std::optional<std::string> refusal = MinorsRefusal(role.Age, price, role.RechargeCount);
  if (!refusal) return true;
  framework::UIMgr::Instance().ShowPanel<UICommonHint>()->SetHint(kRefusalHint, *refusal, "确定",
                                                                  UICommonHint::CloseAction());
  return false;
}

void PayRechargeManager::RequestDiamondShopBuy(int32_t itemId) {
  if (m_dispatcher.IsLinked()) m_dispatcher.RequestDiamondShopBuy(itemId);
}

// The pointer leads into the map itself, so it must not be kept across Init or Dispose, which
// clear it.
const PayItemData* PayRechargeManager::GetPayItemData(int32_t payId) const {
  const auto found = m_payItemDataDic.find(payId);
  return found == m_payItemDataDic.end() ? nullptr : &found->second;
}

void PayRechargeManager::RequestRealPay(int64_t payOrderId, const std::string& callBackURL, int32_t payId) {
  const config::CfgPay* row = config::ConfigureManager::CfgTable().TbPay().GetOrDefault(payId);
  if (!row) {
    KLog::Error("pay order {0} names pay id {1}, which the pay table does not have", payOrderId, payId);
    return;
  }
  // Designated initializers must follow the order in which PayOrderInfo declares its fields. The
  // name and description are localized here, so the platform receives finished text.
  const PayOrderInfo payInfo{.OrderId = std::to_string(payOrderId),
                             .GoodsID = std::to_string(row->Id),
                             .CostRMB = fmt::format("{}", row->Money),
                             .ExchangeRealMoney = "0",
                             .GoodsName = framework::Localize(row->Name),
                             .GoodsDesc = framework::Localize(row->Desc),
                             .GoodsTotal = "1",
                             .GoodsQuantifiler = "",
                             .GoodsProductID = row->ProductId,
                             .ExtrasParams = "",
                             .CallBackUrl = callBackURL};
  // The order ends here if no port was set, so the platform layer has to call SetPayPort before
  // the first purchase.
  if (m_payPort) m_payPort(payInfo);
}

void PayRechargeManager::OnDiamondShopList(const live::S2C_GetDiamonShopList& message) {
  if (message.itemdata().empty()) return;
  ClearData();
  const auto& packs = config::ConfigureManager::CfgTable().TbDiamondShop();
  for (const live::S2C_DiamonShopItemInfo& entry : message.itemdata()) {
    const config::CfgDiamondShop* row = packs.GetOrDefault(entry.id());
    // A pack whose id the config lacks is left out; the remaining ones are still shown.
    if (!row) continue;
    DiamondShopItemPtr item = DiamondShopItem::CreateItem();
    item->Init(*row);
    item->SetAlreadyFirstPay(entry.isfirstpay() > 0);
    AddPayData(item);
  }
  // Raised only after the loop, so a listener that calls GetDataList gets the complete new list.
  framework::GameEventController::Instance().OnEvent(framework::EGameEventEnum::PayRechargeListUpdate);
}

void RegisterPayPushHandlers(PushHandlers& handlers) {
  handlers.Add(S2C_GetDiamonShopListHandler);
  handlers.Add(S2C_PayOrderDataHandler);
}

}  // namespace emberwick::game
