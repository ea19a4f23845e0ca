/*
 * Records which cherish gifts a role has taken and decides whether the next may be taken.
 * CheckTake names the reason for a refusal, and Take marks the gift and hands back its row. No
 * reward is granted here; the row lets the caller do that.
 */
#include "simserver/gifts/cherish_gifts.h"

#include <algorithm>

#include "protocol/live/error_code.h"
#include "simserver/player/role_player.h"
#include "simserver/player/role_sections.h"

namespace emberwick::simserver::gifts {

using live::ErrorCode;

SCherishGifts::SCherishGifts(SRolePlayer& player) : m_player(player), m_data(CherishGiftData(player)) {}

live::S2C_CherishGiftData SCherishGifts::AllData() const {
  live::S2C_CherishGiftData data;
  for (const config::CfgCherishGift& row : m_player.Tables().TbCherishGift().DataList()) {
    live::S2C_CherishGiftInfo& info = *data.add_giftinfos();
    info.set_cfgid(row.Id);
    info.set_status(IsTaken(row.Id) ? 1 : 0);
    info.set_payid(row.PayId);
  }
  return data;
}

bool SCherishGifts::IsTaken(int32_t cfgId) const { return std::ranges::count(m_data.Taken, cfgId) > 0; }

int32_t SCherishGifts::CheckTake(int32_t cfgId) const {
  const config::CfgCherishGift* row = m_player.Tables().TbCherishGift().GetOrDefault(cfgId);
  if (!row) return ErrorCode::ERR_CherishGiftNotFound;
  if (IsTaken(cfgId)) return ErrorCode::ERR_CherishGiftAlreadyGet;
  // A PreId of 0 or less means that the gift has no predecessor. Only the direct predecessor is
  // checked: if gift 3 names gift 2, gift 2 must be in Taken.
  if (row->PreId > 0 && !IsTaken(row->PreId)) return ErrorCode::ERR_CherishGiftConditionEnough;
  return ErrorCode::ERR_Success;
}

const config::CfgCherishGift* SCherishGifts::Take(int32_t cfgId) {
  const config::CfgCherishGift* row = m_player.Tables().TbCherishGift().GetOrDefault(cfgId);
  // PreId is not checked here, so the order of the chain rests on calling CheckTake first. A
  // repeated call returns null and adds no second entry.
  if (!row || IsTaken(cfgId)) return nullptr;
  m_data.Taken.push_back(cfgId);
  return row;
}

}  // namespace emberwick::simserver::gifts

// The record of the service, which the role file keeps.
namespace emberwick::simserver {

RECORD_FIELDS(DBCherishGiftData, Taken)

namespace {

const KeptRecord<DBCherishGiftData> kSection({.key = "CherishGifts", .part = SavePart::Live, .place = 16});

}  // namespace

DBCherishGiftData& CherishGiftData(SRolePlayer& player) { return kSection.Of(player); }

}  // namespace emberwick::simserver
