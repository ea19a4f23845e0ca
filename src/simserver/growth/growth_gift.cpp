/*
 * Tracks a role's growth gifts and the targets that belong to them. OnChapterCleared sets the
 * progress of targets, and Claim later marks a reached target as taken if its gift is active.
 * Records of gifts and targets are created on first use, so a missing record just means that
 * nothing has happened yet. Rewards are not granted here.
 */
#include "simserver/growth/growth_gift.h"
#include "simserver/player/role_sections.h"

#include "protocol/live/error_code.h"

namespace emberwick::simserver {

DBGrowthGift* SGrowthGifts::Gift(int32_t giftId) {
  if (!m_tables.TbGrowthGift().GetOrDefault(giftId)) return nullptr;
  for (DBGrowthGift& gift : m_gifts) {
    if (gift.GiftId == giftId) return &gift;
  }
  // Asking for a gift that the table knows adds its record, so even a refused Claim can leave one.
  // The pointer holds only until the next gift is added.
  return &m_gifts.emplace_back(DBGrowthGift{.GiftId = giftId});
}

// The id is not checked against the table; both callers here pass the id of a row they have
// already found.
DBGrowthTarget& SGrowthGifts::Target(int32_t targetId) {
  for (DBGrowthTarget& target : m_targets) {
    if (target.Id == targetId) return target;
  }
  return m_targets.emplace_back(DBGrowthTarget{.Id = targetId});
}

std::vector<const config::CfgGrowthTarget*> SGrowthGifts::TargetsOf(int32_t giftId) const {
  std::vector<const config::CfgGrowthTarget*> targets;
  for (const config::CfgGrowthTarget& row : m_tables.TbGrowthTarget().DataList()) {
    if (row.GiftType == giftId) targets.push_back(&row);
  }
  return targets;
}

std::vector<const config::CfgGrowthTarget*> SGrowthGifts::OnChapterCleared(int32_t chapterId) {
  std::vector<const config::CfgGrowthTarget*> reached;
  for (const config::CfgGrowthTarget& row : m_tables.TbGrowthTarget().DataList()) {
    // Only the first parameter is compared, as the chapter to clear.
    if (row.ParamsList.empty() || row.ParamsList.front() != chapterId) continue;
    DBGrowthTarget& target = Target(row.Id);
    // Clearing the chapter again returns nothing for this target. The gift's Status is not looked
    // at, so chapters cleared before the gift is active count too.
    if (target.Progress > 0) continue;
    target.Progress = 1;
    reached.push_back(&row);
  }
  return reached;
}

int32_t SGrowthGifts::Claim(int32_t giftId, int32_t targetId) {
  DBGrowthGift* gift = Gift(giftId);
  if (!gift) return live::ErrorCode::ERR_GrowthGiftIdNotFound;
  const config::CfgGrowthTarget* row = m_tables.TbGrowthTarget().GetOrDefault(targetId);
  // The target must belong to the named gift; otherwise an active gift could be used to claim the
  // targets of an inactive one.
  if (!row || row->GiftType != giftId) return live::ErrorCode::ERR_GrowthGiftTargetNotFind;
  if (gift->Status == 0) return live::ErrorCode::ERR_GrowthGiftComponentError;
  DBGrowthTarget& target = Target(targetId);
  // Tested before the progress, so a second claim is answered as already taken.
  if (target.Status >= kGrowthTargetTaken) return live::ErrorCode::ERR_GrowthGiftTargetHasGet;
  if (target.Progress <= 0) return live::ErrorCode::ERR_GrowthGiftTargetNotComplete;
  target.Status = kGrowthTargetTaken;
  return 0;
}

}  // namespace emberwick::simserver

// The record of the service, which the role file keeps.
namespace emberwick::simserver {

RECORD_FIELDS(DBGrowthTarget, Id, Progress, Status)
RECORD_FIELDS(DBGrowthGift, GiftId, Status)

namespace {

const KeptRecord<std::vector<DBGrowthGift>> kGifts({.key = "GrowthGifts", .part = SavePart::Live, .place = 18});
const KeptRecord<std::vector<DBGrowthTarget>> kTargets({.key = "GrowthTargets", .part = SavePart::Live, .place = 19});

}  // namespace

std::vector<DBGrowthGift>& GrowthGiftRecords(SRolePlayer& player) { return kGifts.Of(player); }
std::vector<DBGrowthTarget>& GrowthTargetRecords(SRolePlayer& player) { return kTargets.Of(player); }

}  // namespace emberwick::simserver
