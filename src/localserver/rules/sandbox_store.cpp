/*
 * Carries a role's pay orders from the buy to the store's answer. Place saves an order and tells
 * the client, and the mode then settles it through Confirm, leaves it open or refuses it through
 * Decline. Both look the order up by id in the role's own pending list and take it out before the
 * product's callbacks for the outcome run. A settled order also raises the month's recharge total,
 * which restarts when it is first used in a new month.
 */
#include "localserver/rules/sandbox_store.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "config/generated/payments.h"
#include "protocol/live/role.h"
#include "protocol/live/shops.h"
#include "simserver/pay/pay_recharge.h"
#include "simserver/player/role_player.h"

namespace emberwick::localserver {
namespace {

constexpr int32_t kRechargeCountProperty = 1001;

// Numbers the months without a break over the years, so that the same month of two years differs:
// March 2025 gives 2025 * 12 + 3 - 1 = 24302.
int32_t MonthOf(const Clock& clock) {
  using namespace std::chrono;
  // Ticks since 1970 in local time become milliseconds, and floor drops the time of day.
  const sys_days day = floor<days>(sys_time<milliseconds>(
      milliseconds((clock.LocalTicks() - Clock::kUnixEpochTicks) / Clock::kTicksPerMillisecond)));
  const year_month_day date(day);
  return static_cast<int32_t>(date.year()) * 12 + static_cast<int32_t>(static_cast<unsigned>(date.month())) - 1;
}

std::vector<simserver::DBPayOrder>& PendingOf(simserver::SRolePlayer& player) { return simserver::PayOrders(player); }

void AddToRechargeCount(simserver::SRolePlayer& player, int32_t payId) {
  const config::CfgPay* row = player.Tables().TbPay().GetOrDefault(payId);
  // A pay id without a row adds nothing to the total.
  if (!row) return;
  const int32_t paid = static_cast<int32_t>(std::lround(row->Money));
  // MonthRechargeCount clears a total left from an earlier month before the sum is made. With 40
  // counted and a price of 29.6, the total becomes 70 in the same month and 30 in a new one. A
  // negative price counts as 0.
  simserver::RechargeCount(player) = MonthRechargeCount(player) + std::max(paid, 0);
}

}  // namespace

void SandboxStore::AddProduct(PayKind kind, PayProduct product) {
  if (!m_products.emplace(kind, product).second) throw std::logic_error("a kind of product is registered twice");
}

// Null for a kind that has no product, so callers test the product as well as the callback they
// want.
const PayProduct* SandboxStore::ProductOf(const simserver::DBPayOrder& order) const {
  const auto found = m_products.find(static_cast<PayKind>(order.Kind));
  return found == m_products.end() ? nullptr : &found->second;
}

int32_t SandboxStore::Place(simserver::SRolePlayer& player, PayKind kind, int32_t payId, int32_t productId) {
  auto& pending = PendingOf(player);
  // Built before it is stored, since the product lookup and a refusal both need an order; it has
  // no id yet.
  const simserver::DBPayOrder placed{.PayId = payId, .Kind = static_cast<int32_t>(kind), .ProductId = productId};
  const PayProduct* product = ProductOf(placed);
  if (product && product->owned) {
    // Runs before the limit is checked: a role with 20 open orders, one of them for this product,
    // drops to 19 and can still buy.
    std::erase_if(pending, [&](const simserver::DBPayOrder& open) {
      return open.Kind == placed.Kind && open.ProductId == productId;
    });
  }
  if (pending.size() >= kMostOpenOrders) {
    return product && product->fail ? product->fail(player, placed) : kPaymentDeclined;
  }
  // The id has to be unique only among this role's pending orders, because lookups search no other
  // list.
  const int64_t orderId = player.Context().NewRandomId([&](int64_t id) {
    return std::ranges::any_of(pending, [id](const auto& order) { return order.OrderId == id; });
  });
  pending.push_back(placed);
  pending.back().OrderId = orderId;
  if (m_record) m_record(player.Id(), pending.back(), OrderStep::Placed);

  // Pushed before the mode is acted on, so the client knows the order before it hears of its
  // outcome.
  live::S2C_PayOrderData order;
  order.set_orderid(orderId);
  order.set_payid(payId);
  player.Push(std::move(order));

  switch (m_mode) {
    case PayOrders::Settle:
      // Without a form to wait for, the order settles within the buy itself. The buy's code is 0
      // whatever Confirm returns.
      if (!m_awaitsForm || !m_awaitsForm(player)) Confirm(player, orderId);
      return 0;
    case PayOrders::Hold: return 0;
    case PayOrders::Refuse: return Decline(player, orderId);
  }
  return 0;
}

bool SandboxStore::Confirm(simserver::SRolePlayer& player, int64_t orderId) {
  auto& pending = PendingOf(player);
  const auto found = std::ranges::find(pending, orderId, &simserver::DBPayOrder::OrderId);
  if (found == pending.end()) return false;
  // A copy, because the erase below ends the life of the listed order while the callbacks still
  // need it.
  const simserver::DBPayOrder order = *found;
  const PayProduct* product = ProductOf(order);
  if (product && product->owned && product->owned(player, order)) {
    // Goes through Decline so that the product's fail callback runs and the order leaves the list.
    Decline(player, orderId);
    return false;
  }
  // Forgotten before anything is granted, so that no path can settle it twice.
  pending.erase(found);
  if (product && product->credit) product->credit(player, order);
  AddToRechargeCount(player, order.PayId);
  PushRechargeCount(player);
  if (product && product->close) product->close(player, order);
  if (m_record) m_record(player.Id(), order, OrderStep::Settled);
  return true;
}

bool SandboxStore::IsOwnedAlready(simserver::SRolePlayer& player, int64_t orderId) const {
  const auto& pending = PendingOf(player);
  const auto found = std::ranges::find(pending, orderId, &simserver::DBPayOrder::OrderId);
  if (found == pending.end()) return false;
  const PayProduct* product = ProductOf(*found);
  return product && product->owned && product->owned(player, *found);
}

int32_t SandboxStore::Decline(simserver::SRolePlayer& player, int64_t orderId) {
  auto& pending = PendingOf(player);
  const auto found = std::ranges::find(pending, orderId, &simserver::DBPayOrder::OrderId);
  // Declining the same order a second time changes nothing and calls no callback.
  if (found == pending.end()) return 0;
  const simserver::DBPayOrder order = *found;
  pending.erase(found);
  const PayProduct* product = ProductOf(order);
  return product && product->fail ? product->fail(player, order) : 0;
}

void SandboxStore::AnswerLeftOpen(simserver::SRolePlayer& player) {
  if (m_mode != PayOrders::Settle) return;
  auto& pending = PendingOf(player);
  // Closes the orders without calling any fail callback, so the products push nothing for them.
  if (m_awaitsForm && m_awaitsForm(player)) return pending.clear();
  std::vector<int64_t> orders;
  // The ids are copied first, since Confirm erases from the list that this loop walks.
  for (const simserver::DBPayOrder& order : pending) orders.push_back(order.OrderId);
  for (const int64_t order : orders) Confirm(player, order);
}

// Reading the total can also change it: in a new month it stores that month and sets the count to
// 0.
int32_t MonthRechargeCount(simserver::SRolePlayer& player) {
  int32_t& count = simserver::RechargeCount(player);
  const int32_t month = MonthOf(player.Context().clock);
  if (int32_t& counted = simserver::RechargeMonth(player); counted != month) {
    counted = month;
    count = 0;
  }
  return count;
}

void PushRechargeCount(simserver::SRolePlayer& player) {
  live::S2C_RoleProperty property;
  property.set_property_type(kRechargeCountProperty);
  property.set_property_value(MonthRechargeCount(player));
  player.Push(std::move(property));
}

}  // namespace emberwick::localserver
