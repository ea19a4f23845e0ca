// How the sandbox store answers the payments that roles start.
#pragma once

namespace emberwick::localserver {

enum class PayOrders {
  Settle,  // confirms each order at once, as a store's confirmation would
  Hold,    // leaves each order pending
  Refuse,  // declines each order
};

// What the store's own record notes of an order.
enum class OrderStep { Placed, Settled };

}  // namespace emberwick::localserver
