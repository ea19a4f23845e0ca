/*
 * Offers paid packs for a limited time when a role reaches a target, and settles their purchase.
 * OfferDue adds a record with an end time for each gift that newly qualifies; CheckBuy and Settle
 * then work on that record. Records are not removed here after a purchase or a lapse, and that is
 * what keeps a gift from being offered twice.
 */
#include "simserver/gifts/special_gift.h"

#include <algorithm>

#include "config/generated/gifts.h"
#include "protocol/live/error_code.h"
#include "simserver/levels/chapter_info.h"
#include "simserver/levels/level_mgr.h"
#include "simserver/player/role_player.h"
#include "simserver/player/role_sections.h"

namespace emberwick::simserver::special_gift {
namespace {

using live::ErrorCode;

// The first chapter is open from the start; each other opens when the reward of the one before it is taken.
bool ChapterReached(SRolePlayer& player, int32_t chapterId) {
  if (!LevelMgr(player).GetChapter(chapterId)) return false;
  if (chapterId <= 1) return true;
  // Relies on chapters being numbered without gaps: chapter 5 counts as reached once the reward of
  // chapter 4 is taken.
  const SChapterInfo* before = LevelMgr(player).GetChapter(chapterId - 1);
  return before && before->IsGetReward;
}

bool TargetHolds(SRolePlayer& player, const config::CfgSpecialGift& row) {
  // A row without parameters, or with an unknown target type, never holds, so its gift is not
  // offered.
  if (row.TargetParams.empty()) return false;
  const int32_t param = row.TargetParams[0];
  switch (row.TargetType) {
    case kRoleLevel: return player.GetRoleData().Level >= param;
    case kChapterReached: return ChapterReached(player, param);
    default: return false;
  }
}

// The pointer leads into the role's vector, so it must not be used after OfferDue has added to it.
DBSpecialGift* Find(SRolePlayer& player, int32_t giftId) {
  auto& gifts = SpecialGifts(player);
  const auto found = std::ranges::find(gifts, giftId, &DBSpecialGift::GiftId);
  return found == gifts.end() ? nullptr : &*found;
}

}  // namespace

const config::CfgSpecialGiftPack* PackOf(SRolePlayer& player, int32_t giftId) {
  const config::CfgSpecialGiftPack* chosen = nullptr;
  for (const config::CfgSpecialGiftPack& pack : player.Tables().TbSpecialGiftPack().DataList()) {
    // The pack with the lowest SubId wins, whatever the table order: of 3, 1 and 2 it takes 1. On
    // a tie the earlier row stays.
    if (pack.GiftId == giftId && (!chosen || pack.SubId < chosen->SubId)) chosen = &pack;
  }
  return chosen;
}

std::vector<DBSpecialGift> OfferDue(SRolePlayer& player) {
  std::vector<DBSpecialGift> added;
  const int64_t now = player.Context().clock.UtcMilliseconds();
  for (const config::CfgSpecialGift& row : player.Tables().TbSpecialGift().DataList()) {
    // Find also sees bought and lapsed gifts, so these are passed over. A gift without a pack is
    // not recorded and can still be offered once it has one.
    if (Find(player, row.Id) || !PackOf(player, row.Id) || !TargetHolds(player, row)) continue;
    // TimeLimit is in seconds. It is widened before the multiplication because 30 days, 2592000
    // seconds, make 2592000000 milliseconds, more than 32 signed bits hold.
    const DBSpecialGift gift{.GiftId = row.Id, .EndTime = now + int64_t{row.TimeLimit} * 1000};
    SpecialGifts(player).push_back(gift);
    added.push_back(gift);
  }
  return added;
}

std::vector<DBSpecialGift> Offered(SRolePlayer& player) {
  std::vector<DBSpecialGift> offered;
  for (const DBSpecialGift& gift : SpecialGifts(player)) {
    if (!gift.Bought) offered.push_back(gift);
  }
  return offered;
}

int32_t CheckBuy(SRolePlayer& player, int32_t giftId) {
  const DBSpecialGift* gift = Find(player, giftId);
  // Tested before the end time, so a bought gift is reported as purchased even after its offer has
  // lapsed.
  if (gift && gift->Bought) return ErrorCode::ERR_SpecialGiftPurchased;
  // The comparison is strict: at EndTime itself the gift can still be bought.
  if (!gift || gift->EndTime < player.Context().clock.UtcMilliseconds() || !PackOf(player, giftId)) {
    return ErrorCode::ERR_SpecialGiftNotExist;
  }
  return ErrorCode::ERR_Success;
}

bool Settle(SRolePlayer& player, int32_t giftId) {
  DBSpecialGift* gift = Find(player, giftId);
  const config::CfgSpecialGiftPack* pack = PackOf(player, giftId);
  // The end time plays no part here, so a purchase that passed CheckBuy still settles if the offer
  // lapses in between. The Bought test keeps a repeated call from granting the pack twice.
  if (!gift || gift->Bought || !pack) return false;
  gift->Bought = 1;
  for (const config::CfgNeedItem& reward : pack->Rewards) player.AddItem(reward.Id, reward.Num, reward.Bind > 0);
  return true;
}

}  // namespace emberwick::simserver::special_gift

// The record of the service, which the role file keeps.
namespace emberwick::simserver {

RECORD_FIELDS(DBSpecialGift, GiftId, EndTime, Bought)

namespace {

const KeptRecord<std::vector<DBSpecialGift>> kSection({.key = "SpecialGifts", .part = SavePart::Live, .place = 15});

}  // namespace

std::vector<DBSpecialGift>& SpecialGifts(SRolePlayer& player) { return kSection.Of(player); }

}  // namespace emberwick::simserver
