// Payment: the pay table's articles with their price texts, the gem packs that the server offers, the spending
// limits of minors, and the road of a purchase to the platform's payment. The client never decides that a payment
// succeeded: the server makes the order, the platform collects, and the server credits and pushes the results.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/base/task.h"
#include "framework/core/singleton.h"
#include "game/pay/pay_item_data.h"

namespace emberwick::live {
class S2C_GetDiamonShopList;
class S2C_PayOrderData;
}  // namespace emberwick::live

namespace emberwick::game {

class PayRechargeManager;
class PushHandlers;

// What the platform's payment is handed for one order.
struct PayOrderInfo {
  std::string OrderId, GoodsID, CostRMB, ExchangeRealMoney, GoodsName, GoodsDesc, GoodsTotal, GoodsQuantifiler,
      GoodsProductID, ExtrasParams, CallBackUrl;
};

class PayRechargeDispatcher {
 public:
  void Init(PayRechargeManager* manager) { m_payRechargeManager = manager; }
  void Dispose() { m_payRechargeManager = nullptr; }
  bool IsLinked() const { return m_payRechargeManager != nullptr; }

  void RequestGetDiamondShopList();
  // Awaits the buy's reply: a refusal, the store's included, comes only there, after the order's push.
  GameTask<> RequestDiamondShopBuy(int32_t itemId);

 private:
  PayRechargeManager* m_payRechargeManager = nullptr;
};

// The refusal text of the spending limits for a purchase of `price` whole yuan, or none when it may go on.
std::optional<std::string> MinorsRefusal(int32_t age, int32_t price, int32_t rechargeCount);

class PayRechargeManager : public framework::Singleton<PayRechargeManager> {
 public:
  static constexpr int32_t YoungerMaxRecharge = 200;
  static constexpr int32_t YoungerSingleRecharge = 50;
  static constexpr int32_t ShaoNianMaxRecharge = 400;
  static constexpr int32_t ShaoNianSingleRecharge = 100;

  // Where a pay order goes: the platform's payment, set by the platform layer.
  using PayPort = std::function<void(const PayOrderInfo&)>;
  void SetPayPort(PayPort port) { m_payPort = std::move(port); }

  // Builds the pay items from the table anew.
  void Init();
  void Dispose();
  void ClearData();

  void RequestGetDiamondShopList() { m_dispatcher.RequestGetDiamondShopList(); }
  // A duplicate id is logged and not stored.
  void AddPayData(const DiamondShopItemPtr& item);
  DiamondShopItemPtr GetPayRechargeData(int32_t id) const;
  // In the order of the last list.
  std::vector<DiamondShopItemPtr> GetDataList() const;
  // The minors' check for `price` whole yuan; shows the refusal and returns false, or returns true.
  bool BuyPayItem(int32_t payId, int32_t price);
  void RequestDiamondShopBuy(int32_t itemId);
  const PayItemData* GetPayItemData(int32_t payId) const;
  // Hands the order to the platform's payment. An order without a pay row is logged and goes no further.
  void RequestRealPay(int64_t payOrderId, const std::string& callBackURL, int32_t payId);

  // The list push: an empty one changes nothing; otherwise it replaces the packs and raises PayRechargeListUpdate.
  void OnDiamondShopList(const live::S2C_GetDiamonShopList& message);

 private:
  void OnDispose() override { Dispose(); }

  OrderedMap<int32_t, DiamondShopItemPtr> m_payRechargeDataDic;
  PayRechargeDispatcher m_dispatcher;
  OrderedMap<int32_t, PayItemData> m_payItemDataDic;
  PayPort m_payPort;
};

void RegisterPayPushHandlers(PushHandlers& handlers);

}  // namespace emberwick::game
