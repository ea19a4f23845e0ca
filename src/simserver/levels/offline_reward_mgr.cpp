/*
 * Turns the time since the last claim into items, at the rates of the role's current chapter. The
 * preview and the claim share CalculationReward, but only the claim stores the leftover fractions
 * and restarts the wait.
 */
#include "simserver/levels/offline_reward_mgr.h"

#include <algorithm>
#include <cmath>

#include "config/generated/general.h"
#include "engine/base/maths.h"
#include "protocol/legacy/main_levels.h"
#include "simserver/player/role_player.h"
#include "simserver/player/role_sections.h"
#include "simserver/request_errors.h"

namespace emberwick::simserver {
namespace {

struct Rate {
  int32_t itemId;
  double perSecond;
  bool isBind;
};

// Each configured triple is item, units per second and bound flag: {5, 0.5, 1} brings one bound
// item 5 every two seconds. Short triples and rates of zero or less are skipped, and a chapter
// without a row earns nothing.
std::vector<Rate> RatesOf(const config::Tables& tables, int32_t chapterId) {
  std::vector<Rate> rates;
  const auto* row = tables.TbOfflineReward().GetOrDefault(chapterId);
  if (!row) return rates;
  for (const auto& triple : row->Rewards) {
    if (triple.size() >= 3 && triple[1] > 0) rates.push_back({ToInt(triple[0]), triple[1], triple[2] >= 1});
  }
  return rates;
}

}  // namespace

void SOfflineRewardMgr::LoadData(const DBOfflineRewardData& record) {
  m_state = record;
  m_state.ChapterId = std::max(record.ChapterId, 1);
  // Has to follow the copy of the record, which would otherwise overwrite the new time.
  if (record.LastRewardTime <= 0) SetGetRewardTime();
}

std::vector<SItem> SOfflineRewardMgr::CalculationReward(int32_t multiple, bool isSendReward) {
  std::vector<SItem> items;
  // A clock that has gone back counts as no wait, and time beyond the cap of 43200 seconds, twelve
  // hours, earns nothing.
  const auto seconds = static_cast<double>(std::clamp<int64_t>(SecondsWaited(), 0, MaxTimeSecond));
  // The rates are looked up now, so after a change of chapter the whole wait is paid at the new
  // chapter's rates.
  for (const Rate& rate : RatesOf(m_player.Tables(), ChapterId())) {
    double& carry = GetItemBalanceTime(rate.itemId);
    const double total = rate.perSecond * seconds + carry;
    const double whole = std::trunc(total);
    if (whole < 1) continue;
    // At 0.25 per second, 90 seconds and a carry of 0.25 make 22.75: 22 units are due and 0.75 is
    // kept. The multiple applies to the 22 alone, so a doubled claim pays 44 and keeps the same
    // 0.75.
    if (isSendReward) carry = total - whole;
    items.emplace_back(m_player.Tables(), 0, rate.itemId, ToInt(multiple * whole), rate.isBind);
  }
  return items;
}

int32_t SOfflineRewardMgr::GetReward(int32_t rewardType) {
  if (SecondsWaited() < MinGetRewardTimeSecond) return SErrorCode::OfflineRewardTimeNotEnough;
  const std::vector<SItem> items = CalculationReward(rewardType == 0 ? 1 : 2, true);
  // In this case no carry was changed, and the time is not reset either, so the wait goes on
  // growing.
  if (items.empty()) return SErrorCode::OfflineRewardItemNotEnough;
  for (const SItem& item : items) m_player.AddItem(item.ItemId, item.Count, item.IsBind);
  // Must come after CalculationReward, which measures the wait from the old time.
  SetGetRewardTime();
  m_player.Report(progress::OfflineRewardTaken{});
  return SErrorCode::Success;
}

std::vector<SItem> SOfflineRewardMgr::RewardForSeconds(int64_t seconds) const {
  std::vector<SItem> items;
  for (const Rate& rate : RatesOf(m_player.Tables(), ChapterId())) {
    const int32_t count = ToInt(rate.perSecond * static_cast<double>(seconds));
    if (count > 0) items.emplace_back(m_player.Tables(), 0, rate.itemId, count, rate.isBind);
  }
  return items;
}

int64_t SOfflineRewardMgr::NowTime() const { return m_player.Context().clock.LocalTicks(); }

int64_t SOfflineRewardMgr::SecondsWaited() const {
  return (NowTime() - m_state.LastRewardTime) / Clock::kTicksPerSecond;
}

// Adds a zero balance for an item seen for the first time. That may move the others, so use the
// reference before the next call.
double& SOfflineRewardMgr::GetItemBalanceTime(int32_t itemId) {
  const auto found = std::ranges::find(m_state.ItemTimes, itemId, &DBOfflineItem::ItemId);
  return (found == m_state.ItemTimes.end() ? m_state.ItemTimes.emplace_back(DBOfflineItem{itemId}) : *found)
      .BalanceTime;
}

legacy::S2C_OfflineRewardData SOfflineService::OnRequestData(SRolePlayer& player) {
  SOfflineRewardMgr& offline = OfflineRewardMgr(player);
  legacy::S2C_OfflineRewardData reply;
  reply.set_chapterid(offline.ChapterId());
  reply.set_lastrewardtime(offline.LastRewardTime());
  for (const SItem& item : offline.CalculationReward(1, false)) {
    legacy::ItemInfo& info = *reply.add_cangetitemlist();
    FillItemInfo(item, info);
    info.set_type(item.ItemType());
  }
  return reply;
}

legacy::S2C_OfflineRewardGet SOfflineService::OnGetReward(SRolePlayer& player, int32_t rewardType) {
  legacy::S2C_OfflineRewardGet reply;
  reply.set_error(OfflineRewardMgr(player).GetReward(rewardType));
  // Read after the claim, so it is the new time on success and the unchanged one on an error.
  reply.set_lastrewardtime(OfflineRewardMgr(player).LastRewardTime());
  return reply;
}

}  // namespace emberwick::simserver

// The record of the service, which the role file keeps.
namespace emberwick::simserver {

RECORD_FIELDS(DBOfflineItem, ItemId, BalanceTime)
RECORD_FIELDS(DBOfflineRewardData, ChapterId, LastRewardTime, ItemTimes)

namespace {

const ManagedRecord<DBOfflineRewardData, SOfflineRewardMgr> kSection({.key = "OfflineRewardData",
                                                                      .part = SavePart::Role,
                                                                      .place = 7});

}  // namespace

SOfflineRewardMgr& OfflineRewardMgr(SRolePlayer& player) { return kSection.Of(player); }

}  // namespace emberwick::simserver
