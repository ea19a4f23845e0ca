// The sandbox store: a paid product can be played on a desktop without faking success. A buy saves a pending order
// for its role and tells the client of it; the store then answers the order inside the server, as its mode says, and
// a confirmed order is settled by the same code that a store's confirmation runs: once, and only for the role that
// placed it. Nothing is settled over HTTP, and no address that an order names is ever fetched.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "localserver/pay_orders.h"
#include "simserver/pay/pay_recharge.h"
#include "simserver/save/save_records.h"

namespace emberwick::simserver {
class SRolePlayer;
}  // namespace emberwick::simserver

namespace emberwick::localserver {

// This server's own code for a payment that the store declined.
inline constexpr int32_t kPaymentDeclined = 200004;

// The kinds of product that are paid for with real money. Each registers what its settlement does.
enum class PayKind : int32_t {
  DiamondPack = 1,
  FirstGift = 2,
  SpecialGift = 3,
  CherishGift = 6,
  Passport = 7,
  MonthCard = 20,
  GrowthGift = 21,
};

// What a kind of product does when the store answers its order.
struct PayProduct {
  // Grants what was bought; its currency and package pushes go out at once.
  void (*credit)(simserver::SRolePlayer&, const simserver::DBPayOrder&) = nullptr;
  // The product's own pushes, after the role's new recharge total.
  void (*close)(simserver::SRolePlayer&, const simserver::DBPayOrder&) = nullptr;
  // The code that the buy is answered with when the store declines.
  int32_t (*fail)(simserver::SRolePlayer&, const simserver::DBPayOrder&) = nullptr;
  // For a product that a role buys once: whether the order's product is the role's already, or otherwise no more to
  // be had, so that settling the order would grant nothing. None for a product that is bought again and again.
  bool (*owned)(simserver::SRolePlayer&, const simserver::DBPayOrder&) = nullptr;
};

class SandboxStore {
 public:
  // The orders that one role may hold open at once; a buy beyond them is declined without an order. No screen leaves
  // more than one open: only a store that holds its orders, or an SDK whose order forms never come, piles them up.
  static constexpr size_t kMostOpenOrders = 20;

  void SetMode(PayOrders mode) { m_mode = mode; }
  PayOrders Mode() const { return m_mode; }
  // A role for which this holds pays through an SDK: in Settle mode its order waits for the SDK's order form, whose
  // service then confirms it.
  void SetAwaitsOrderForm(std::function<bool(const simserver::SRolePlayer&)> awaits) {
    m_awaitsForm = std::move(awaits);
  }
  // Told of each order as it is placed and as it is settled, with the id of its role: the store's own record.
  void SetRecord(std::function<void(int64_t roleId, const simserver::DBPayOrder&, OrderStep)> record) {
    m_record = std::move(record);
  }
  // A kind that has a product already throws std::logic_error.
  void AddProduct(PayKind kind, PayProduct product);

  // Saves a pending order for the role, pushes it to the client, and lets the store answer it. Returns the code of
  // the buy's reply: 0, or the product's failure when the store declines, or when the role holds kMostOpenOrders. A
  // new order of a product bought once replaces the role's open order of it, which is forgotten unpaid: a player who
  // left its payment page can pay again, and pays once.
  int32_t Place(simserver::SRolePlayer& player, PayKind kind, int32_t payId, int32_t productId);
  // At a role's entry, when the store settles: the orders that an earlier run left pending are settled, as the store
  // now settles each new one, and those that wait for an SDK's form are closed, since the form was the earlier
  // session's. Other modes leave them open.
  void AnswerLeftOpen(simserver::SRolePlayer& player);

  // What a store's confirmation runs: settles the role's own pending order and forgets it. False, changing nothing,
  // for an order that this role has not pending. An order of a product bought once that the role owns already is
  // declined instead, and charges nothing: false too.
  bool Confirm(simserver::SRolePlayer& player, int64_t orderId);
  // Whether the role's pending order is one that Confirm would decline, its product being bought once and owned.
  bool IsOwnedAlready(simserver::SRolePlayer& player, int64_t orderId) const;
  // Forgets the role's pending order without settling it, and returns the product's failure; 0 when there was none.
  int32_t Decline(simserver::SRolePlayer& player, int64_t orderId);

 private:
  const PayProduct* ProductOf(const simserver::DBPayOrder& order) const;

  PayOrders m_mode = PayOrders::Settle;
  std::map<PayKind, PayProduct> m_products;
  std::function<bool(const simserver::SRolePlayer&)> m_awaitsForm;
  std::function<void(int64_t, const simserver::DBPayOrder&, OrderStep)> m_record;
};

// The role's recharge total of the current calendar month, in yuan; a new month starts at 0.
int32_t MonthRechargeCount(simserver::SRolePlayer& player);
// Pushes it as role property 1001.
void PushRechargeCount(simserver::SRolePlayer& player);

}  // namespace emberwick::localserver
