// Special gifts on the server: paid packs offered for a limited time. Each is offered once, when its target first
// holds (kind 1: the role's level reaches the first parameter; kind 2: the chapter of the first parameter is
// reached), lasts its time limit, and stays offered until it is bought.
#pragma once

#include <cstdint>
#include <vector>

namespace emberwick::simserver {

// A special gift that the server offered the role: it is offered once, and stays until it is bought.
struct DBSpecialGift {
  int32_t GiftId = 0;
  int64_t EndTime = 0;  // Milliseconds since 1970, UTC: when the offer lapses.
  uint8_t Bought = 0;
};

}  // namespace emberwick::simserver

namespace emberwick::config {
struct CfgSpecialGiftPack;
}  // namespace emberwick::config

namespace emberwick::simserver {

class SRolePlayer;

namespace special_gift {

inline constexpr int32_t kRoleLevel = 1;
inline constexpr int32_t kChapterReached = 2;

// The pack that a gift sells, or null when the tables give it none.
const config::CfgSpecialGiftPack* PackOf(SRolePlayer& player, int32_t giftId);

// Offers every gift whose target holds now and that was never offered; returns the new offers, in table order.
std::vector<DBSpecialGift> OfferDue(SRolePlayer& player);
// The gifts on offer: offered and not bought, lapsed ones included.
std::vector<DBSpecialGift> Offered(SRolePlayer& player);

// 0 when the gift may be bought now, or the error of the buy.
int32_t CheckBuy(SRolePlayer& player, int32_t giftId);
// Grants the pack and marks the gift bought. False, changing nothing, for a gift that is not on offer.
bool Settle(SRolePlayer& player, int32_t giftId);

}  // namespace special_gift

// What the role keeps under "SpecialGifts".
std::vector<DBSpecialGift>& SpecialGifts(SRolePlayer& player);

}  // namespace emberwick::simserver
