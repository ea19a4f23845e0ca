/*
 * Turns a shop event into text by expanding the event list into a table of names.
 */
#include "features/shops/shop_events.h"

namespace emberwick::shops {

std::string ToString(ShopEvent event) {
#define EMBERWICK_NAME(name) #name,
  static constexpr const char* kNames[] = {EMBERWICK_SHOP_EVENTS(EMBERWICK_NAME)};
#undef EMBERWICK_NAME
  return framework::NameOrNumber(kNames, static_cast<int32_t>(event));
}

}  // namespace emberwick::shops
