// The first gifts on the server: a chain of paid packs, offered one at a time. The chain starts at the row that no
// row comes before and follows each row's next; after the last one bought nothing is offered.
#pragma once

#include <cstdint>

namespace emberwick::config {
struct CfgFirstGift;
}  // namespace emberwick::config

namespace emberwick::simserver {

class SRolePlayer;

namespace first_gift {

// The row on offer now, or null once the chain is bought through.
const config::CfgFirstGift* Current(SRolePlayer& player);
// Its id, 0 for none.
int32_t CurrentId(SRolePlayer& player);
// 0 when that gift may be bought now, or the error of the buy.
int32_t CheckBuy(SRolePlayer& player, int32_t giftId);
// Grants its rewards and moves the offer on. False, changing nothing, for a gift that is not on offer.
bool Settle(SRolePlayer& player, int32_t giftId);

}  // namespace first_gift

// What the role keeps under "FirstGiftBought".
int32_t& FirstGiftBought(SRolePlayer& player);

}  // namespace emberwick::simserver
