/*
 * Redeems gift codes for a role and limits how fast it may try again after refusals. Redeem and
 * RefusalPace do not call each other: the caller asks MayTry first and reports the outcome of the
 * checked submit to Note.
 */
#include "simserver/gift_codes/gift_codes.h"

#include <algorithm>

#include "protocol/live/error_code.h"
#include "simserver/player/role_player.h"
#include "simserver/player/role_sections.h"

namespace emberwick::simserver::gift_codes {

using live::ErrorCode;

bool RefusalPace::MayTry(int64_t roleId, double now) const {
  const auto found = m_roles.find(roleId);
  return found == m_roles.end() || now >= found->second.until;
}

void RefusalPace::Note(int64_t roleId, double now, bool refused) {
  if (!refused) {
    m_roles.erase(roleId);
    return;
  }
  Refusals& refusals = m_roles[roleId];
  ++refusals.inARow;
  // Refusals at 10 and 12 seconds block until 11.5 and 13.5; a third at 14 blocks until 28.5.
  // Every further one also brings the long wait, until a success erases the entry.
  refusals.until = now + (refusals.inARow >= kRefusalsBeforeLongWait ? kLongWait : kWait);
}

int32_t Redeem(SRolePlayer& player, const GiftCodeTable& table, std::string_view code, int32_t& batch) {
  const GiftCodeRow* row = table.Find(code);
  if (!row) return ErrorCode::ERR_GiftCode_NotFind;
  // Set before the remaining checks, so those refusals report the batch too; an unknown code
  // leaves it untouched.
  batch = row->Batch;
  DBGiftCodeData& used = GiftCodeData(player);
  if (std::ranges::find(used.Codes, code) != used.Codes.end()) return ErrorCode::ERR_GiftCode_Already;
  if (std::ranges::find(used.Batches, row->Batch) != used.Batches.end()) return ErrorCode::ERR_GiftCode_AlreadyBatch;
  if (!row->Platform.empty() && row->Platform != kDesktopPlatform) return ErrorCode::ERR_GiftCode_PlatformInvalid;
  if (player.Context().clock.UtcMilliseconds() >= row->ExpiresAt) return ErrorCode::ERR_GiftCode_Expire;
  // Every check lies above this line, so a refused code grants nothing and leaves no trace in the
  // record.
  for (const GiftCodeReward& reward : row->Rewards) player.AddItem(reward.ItemId, reward.Count, false);
  used.Codes.push_back(row->Code);
  used.Batches.push_back(row->Batch);
  return ErrorCode::ERR_Success;
}

}  // namespace emberwick::simserver::gift_codes

// The record of the service, which the role file keeps.
namespace emberwick::simserver {

RECORD_FIELDS(DBGiftCodeData, Codes, Batches)

namespace {

const KeptRecord<DBGiftCodeData> kSection({.key = "GiftCodes", .part = SavePart::Live, .place = 21});

}  // namespace

DBGiftCodeData& GiftCodeData(SRolePlayer& player) { return kSection.Of(player); }

}  // namespace emberwick::simserver
