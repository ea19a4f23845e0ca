/*
 * Runs the passport seasons of a role: it works out the season from the creation time, sells the
 * paid part and hands out level rewards. Renew has to run before the other calls, because the
 * opening test and the season's end use the stored season number, not the one that now falls in.
 * Purchases and claimed levels live in the role's record, while points are an ordinary item count.
 * ClaimLevels marks levels as taken and returns their rewards for its caller to give.
 */
#include "simserver/passport/passport_board.h"

#include <algorithm>
#include <set>

#include "engine/base/clock.h"
#include "protocol/live/error_code.h"
#include "simserver/player/role_player.h"
#include "simserver/player/role_sections.h"

namespace emberwick::simserver::passport {
namespace {

using live::ErrorCode;

// Fits a 64-bit item count into the 32-bit fields: -5 becomes 0 and 3,000,000,000 becomes
// 2,147,483,647.
int32_t ClampedPoints(int64_t points) { return static_cast<int32_t>(std::clamp<int64_t>(points, 0, INT32_MAX)); }

}  // namespace

void PushPoints(SRolePlayer& player) {
  live::S2C_PassportPoint push;
  push.set_id(kNormalPassportId);
  push.set_point(ClampedPoints(player.GetItemNumber(kPointItem)));
  player.Push(std::move(push));
}

SPassport::SPassport(SRolePlayer& player) : m_player(player), m_data(PassportData(player)) {}

int64_t SPassport::SeasonStartMs() const {
  const Clock& clock = m_player.Context().clock;
  const int64_t created = m_player.GetRoleData().CreateTime;  // Local seconds.
  // Without a creation time the season starts now, which makes Season return 1.
  if (created <= 0) return clock.UtcMilliseconds();
  // With the offset of the day it was made: summer time since then moves no season.
  return clock.LocalToUtcSeconds(created) * 1000;
}

// Counts whole 30-day spans from 1: day 29 gives 0 + 1 = 1 and day 45 gives 1 + 1 = 2. A creation
// time in the future counts as season 1.
int32_t SPassport::Season() const {
  const int64_t since = m_player.Context().clock.UtcMilliseconds() - SeasonStartMs();
  return since < 0 ? 1 : static_cast<int32_t>(since / kSeasonMs) + 1;
}

// Uses the stored season, so after the 30 days have passed the end lies in the past until Renew
// runs. A stored 0 is treated as 1, giving the end of the first season.
int64_t SPassport::SeasonEndMs() const { return SeasonStartMs() + int64_t{std::max(m_data.Season, 1)} * kSeasonMs; }

bool SPassport::IsOpen() const {
  return m_data.Season > 0 && m_player.Context().clock.UtcMilliseconds() < SeasonEndMs();
}

// Safe to repeat within a season, as an equal number returns early. Any other number, not just a
// higher one, clears the purchases, claims and points.
void SPassport::Renew() {
  const int32_t season = Season();
  if (season == m_data.Season) return;
  m_data.Season = season;
  m_data.Passports.clear();
  if (const int64_t points = m_player.GetItemNumber(kPointItem); points > 0) {
    m_player.RemoveItem(kPointItem, ClampedPoints(points));
  }
}

// The first level row decides the group for all passports; levels of other groups are neither
// listed nor claimable.
int32_t SPassport::GroupId() const {
  const auto& levels = m_player.Tables().TbPassportReward().DataList();
  return levels.empty() ? 0 : levels.front().GroupId;
}

const DBPassport* SPassport::Find(int32_t passportId) const {
  const auto found = std::ranges::find(m_data.Passports, passportId, &DBPassport::Id);
  return found == m_data.Passports.end() ? nullptr : &*found;
}

// Finds the passport's record or adds an empty one. Adding can move the records in memory, so
// references from earlier calls must not be kept. The cast is sound because m_data itself is not
// const.
DBPassport& SPassport::Record(int32_t passportId) {
  if (const DBPassport* found = Find(passportId)) return const_cast<DBPassport&>(*found);
  return m_data.Passports.emplace_back(DBPassport{.Id = passportId});
}

int32_t SPassport::StatusOf(const DBPassport& passport, int32_t levelId) const {
  const auto found = std::ranges::find(passport.Levels, levelId, &DBPassportLevel::Id);
  return found == passport.Levels.end() ? 0 : found->Status;
}

// A level whose NeedItem has Id 0 needs nothing; otherwise the items are only compared with the
// need, not spent.
bool SPassport::IsReached(const config::CfgPassportReward& level) const {
  return level.NeedItem.Id == 0 || m_player.GetItemNumber(level.NeedItem.Id) >= level.NeedItem.Num;
}

bool SPassport::IsBought(int32_t passportId) const {
  const DBPassport* passport = Find(passportId);
  return passport && passport->IsBuy > 0;
}

live::S2C_GetPassportData SPassport::AllData() const {
  live::S2C_GetPassportData data;
  const int32_t group = GroupId();
  for (const config::CfgPassportBase& row : m_player.Tables().TbPassportBase().DataList()) {
    const DBPassport* passport = Find(row.Id);
    live::S2C_PassportInfo& info = *data.add_passportlist();
    info.set_id(row.Id);
    info.set_isbuy(IsBought(row.Id) ? 1 : 0);
    info.set_status(IsOpen() ? 1 : 0);
    info.set_time(SeasonEndMs());
    info.set_point(ClampedPoints(m_player.GetItemNumber(kPointItem)));
    info.set_groupid(group);
    for (const config::CfgPassportReward& level : m_player.Tables().TbPassportReward().DataList()) {
      if (level.GroupId != group) continue;
      const int32_t taken = passport ? StatusOf(*passport, level.Id) : 0;
      live::S2C_PassportRewardInfo& entry = *info.add_rewardinfos();
      entry.set_rewardid(level.Id);
      // A stored 2 or 3 wins over the points. An unclaimed level that needs 500 shows 1 with 620
      // held and 0 with 480.
      entry.set_status(taken > 0 ? taken : (IsReached(level) ? 1 : 0));
    }
  }
  return data;
}

int32_t SPassport::CheckBuy(int32_t passportId) const {
  if (!m_player.Tables().TbPassportBase().GetOrDefault(passportId)) return ErrorCode::ERR_PassportNotExist;
  if (!IsOpen()) return ErrorCode::ERR_PassportIsNotOpen;
  if (IsBought(passportId)) return ErrorCode::ERR_PassportAlreadyBuy;
  return ErrorCode::ERR_Success;
}

// Tests the row and the purchase again, so a second call for the same passport returns false. The
// season is left to CheckBuy.
bool SPassport::MarkBought(int32_t passportId) {
  if (!m_player.Tables().TbPassportBase().GetOrDefault(passportId) || IsBought(passportId)) return false;
  Record(passportId).IsBuy = 1;
  return true;
}

// The caller has to give the returned rewards: the levels are already marked here, and a repeated
// claim would not return them again.
SPassport::Claim SPassport::ClaimLevels(int32_t passportId, std::span<const int32_t> levelIds) {
  Claim claim;
  if (!m_player.Tables().TbPassportBase().GetOrDefault(passportId)) {
    claim.error = ErrorCode::ERR_PassportNotExist;
    return claim;
  }
  if (!IsOpen()) {
    claim.error = ErrorCode::ERR_PassportIsNotOpen;
    return claim;
  }
  const bool bought = IsBought(passportId);
  const int32_t group = GroupId();
  // Holds the latest reason for skipping a level and is reported only if no level was claimed. An
  // empty list, or one of unknown levels, therefore ends with this first value.
  int32_t refusal = ErrorCode::ERR_PassportRewardNotExist;
  std::set<int32_t> seen;
  for (const int32_t levelId : levelIds) {
    if (!seen.insert(levelId).second) continue;
    const config::CfgPassportReward* level = m_player.Tables().TbPassportReward().GetOrDefault(levelId);
    if (!level || level->GroupId != group) continue;
    if (!IsReached(*level)) {
      refusal = ErrorCode::ERR_PassportRewardNeedItemNotEnough;
      continue;
    }
    DBPassport& passport = Record(passportId);
    const int32_t before = StatusOf(passport, levelId);
    int32_t status = before;
    // The free part comes first so that the paid part can follow in the same pass. On a bought
    // passport a status of 0 collects both and ends at 3; without the purchase it stops at 2, and
    // a claim after buying later collects only RewardsHigh.
    if (status < kFreeTaken) {
      claim.rewards.insert(claim.rewards.end(), level->Rewards.begin(), level->Rewards.end());
      status = kFreeTaken;
    }
    if (bought && status == kFreeTaken) {
      claim.rewards.insert(claim.rewards.end(), level->RewardsHigh.begin(), level->RewardsHigh.end());
      status = kAllTaken;
    }
    if (status == before) {
      refusal = ErrorCode::ERR_PassportAlreadyGetReward;
      continue;
    }
    // Replaces the old entry, keeping one per level, since StatusOf reads the first that it finds.
    std::erase_if(passport.Levels, [levelId](const DBPassportLevel& entry) { return entry.Id == levelId; });
    passport.Levels.push_back({levelId, status});
    live::S2C_PassportRewardInfo& entry = claim.claimed.emplace_back();
    entry.set_rewardid(levelId);
    entry.set_status(status);
  }
  // One claimed level is enough for success, even when others in the list were refused.
  if (claim.claimed.empty()) claim.error = refusal;
  return claim;
}

namespace {

// The points are a counter: the client hears of each change.
const CounterWatch kPointsWatch([](SRolePlayer& player, int32_t itemId) {
  // Other items' changes arrive here too and must not push points.
  if (itemId == kPointItem) PushPoints(player);
});

}  // namespace

}  // namespace emberwick::simserver::passport

// The record of the service, which the role file keeps.
namespace emberwick::simserver {

RECORD_FIELDS(DBPassportLevel, Id, Status)
RECORD_FIELDS(DBPassport, Id, IsBuy, Levels)
RECORD_FIELDS(DBPassportData, Season, Passports)

namespace {

const KeptRecord<DBPassportData> kSection({.key = "Passport", .part = SavePart::Live, .place = 17});

}  // namespace

// SPassport holds this reference for its lifetime, so its changes land directly in the role's
// record.
DBPassportData& PassportData(SRolePlayer& player) { return kSection.Of(player); }

}  // namespace emberwick::simserver
