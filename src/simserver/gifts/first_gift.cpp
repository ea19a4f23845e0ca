/*
 * Works out which first gift is on offer and sells the chain step by step. The only saved state is
 * the id of the last gift bought, 0 for none; Current derives the offer from it and the table, and
 * the other functions build on Current. Settle moves the offer on by storing the new id.
 */
#include "simserver/gifts/first_gift.h"

#include "config/generated/gifts.h"
#include "protocol/live/error_code.h"
#include "simserver/player/role_player.h"
#include "simserver/player/role_sections.h"

namespace emberwick::simserver::first_gift {

using live::ErrorCode;

const config::CfgFirstGift* Current(SRolePlayer& player) {
  const auto& rows = player.Tables().TbFirstGift();
  const int32_t bought = FirstGiftBought(player);
  if (bought == 0) {
    for (const config::CfgFirstGift& row : rows.DataList()) {
      if (row.PreId == 0) return &row;
    }
    return nullptr;
  }
  const config::CfgFirstGift* last = rows.GetOrDefault(bought);
  // If gift 2 was bought and its NextId is 3, row 3 is on offer. A NextId of 0, or a bought id
  // that the table no longer has, means no offer.
  return last && last->NextId != 0 ? rows.GetOrDefault(last->NextId) : nullptr;
}

int32_t CurrentId(SRolePlayer& player) {
  const config::CfgFirstGift* row = Current(player);
  return row ? row->Id : 0;
}

int32_t CheckBuy(SRolePlayer& player, int32_t giftId) {
  const config::CfgFirstGift* current = Current(player);
  if (current && current->Id == giftId) return ErrorCode::ERR_Success;
  const config::CfgFirstGift* row = player.Tables().TbFirstGift().GetOrDefault(giftId);
  if (!row) return ErrorCode::ERR_FirstGift_IdInvalid;
  // A gift of the chain that is not on offer lies either behind the offer or ahead of it.
  for (const config::CfgFirstGift* step = current; step;) {
    // In a chain 1, 2, 3, 4 with 2 on offer, asking for 4 is met at step 3, so an earlier gift is
    // still unbought. Asking for 1 runs off the end and counts as bought, as does any row once
    // nothing is on offer.
    if (step->NextId == giftId || step->Id == giftId) return ErrorCode::ERR_FirstGift_PreGiftNotBuy;
    step = step->NextId != 0 ? player.Tables().TbFirstGift().GetOrDefault(step->NextId) : nullptr;
  }
  return ErrorCode::ERR_FirstGift_HasBuy;
}

bool Settle(SRolePlayer& player, int32_t giftId) {
  const config::CfgFirstGift* current = Current(player);
  // Checked again here, so a repeated call for the same gift grants nothing once the offer has
  // moved on.
  if (!current || current->Id != giftId) return false;
  for (const config::CfgNeedItem& reward : current->Rewards) player.AddItem(reward.Id, reward.Num, reward.Bind > 0);
  FirstGiftBought(player) = giftId;
  return true;
}

}  // namespace emberwick::simserver::first_gift

// The record of the service, which the role file keeps.
namespace emberwick::simserver {
namespace {

const KeptRecord<int32_t> kSection({.key = "FirstGiftBought", .part = SavePart::Live, .place = 14});

}  // namespace

int32_t& FirstGiftBought(SRolePlayer& player) { return kSection.Of(player); }

}  // namespace emberwick::simserver
