#include "simserver/card_pulls/pull_card_mgr.h"

#include "config/generated/constants.h"
#include "framework/core/log/klog.h"
#include "protocol/legacy/card_pulls.h"
#include "simserver/player/role_player.h"
#include "simserver/player/role_sections.h"
#include "simserver/request_errors.h"

namespace emberwick::simserver {
namespace {

enum EPullBaseType { kNormal = 1, kFirstPulls = 2, kSpecial = 3 };

constexpr int64_t kTicksPerDay = 24 * 3600 * Clock::kTicksPerSecond;

// The counters of one pull after the one before: its number in the cycle, and the role's total.
struct PullNumber {
  int32_t inCycle = 0;
  int64_t total = 0;
};

PullNumber NextPull(int32_t cycleCount, int64_t totalCount) { return {cycleCount + 1, totalCount + 1}; }

int32_t CycleAfter(PullNumber pull, int32_t maxPullCount) { return pull.inCycle < maxPullCount ? pull.inCycle : 0; }

}  // namespace

void SPullCardMgr::LoadData(const DBPullCardData& record) {
  InitPullTargetInfo();
  m_state = record;
  if (m_state.TargetRewardId < 1) m_state.TargetRewardId = 1;
}

void SPullCardMgr::InitPullTargetInfo() {
  if (!m_targetInfoDic.empty()) return;
  for (const auto& row : m_player.Tables().TbPullCardTarget().DataList()) {
    if (!m_targetInfoDic.emplace(row.Id, SPullTargetInfo{.TargetCfg = &row}).second) {
      framework::KLog::Error("PullCardManager InitData Add TargetInfo Error, SameKey:{0}", row.Id);
    }
  }
}

const SPullTargetInfo* SPullCardMgr::TargetInfo(int32_t targetId) const {
  const auto found = m_targetInfoDic.find(targetId);
  return found == m_targetInfoDic.end() ? nullptr : &found->second;
}

SPullCardService::SPullCardService(ServerContext& context, const config::Tables& tables) : m_tables(tables) {
  const auto& constants = tables.TbConstDefine();
  if (const auto* row = constants.GetOrDefault(SecondPullBaseCountConfigKey)) m_secondPullBaseCount = row->ValueInt;
  if (const auto* row = constants.GetOrDefault(PullPriceConfigKey); row && row->ValueList.size() >= 2) {
    m_priceOne = row->ValueList[0];
    m_priceTen = row->ValueList[1];
  }
  if (const auto* row = constants.GetOrDefault(MaxTodayPullCountConfigKey)) m_maxTodayPullCount = row->ValueInt;

  for (const auto& row : tables.TbPullCardBase().DataList()) {
    switch (row.Type) {
      case kNormal:
        if (!m_normalPullBase) m_normalPullBase = &row;
        break;
      case kFirstPulls:
        if (!m_secondPullBase) m_secondPullBase = &row;
        break;
      case kSpecial:
        if (!m_specialPullBase.emplace(row.Num, &row).second) {
          framework::KLog::Info("specialPullBase Id:{0} >> Num:{1} is already exist", row.Id, row.Num);
        }
        m_maxPullCount = std::max(m_maxPullCount, row.Num);
        break;
    }
  }
  if (!m_normalPullBase) framework::KLog::Error("normalPullBase is null");
  // Made for each request, so the cycle's length is worth a line only when looking closely.
  framework::KLog::Debug("最大抽奖重置数为:{0}", m_maxPullCount);
  for (const auto& row : tables.TbPullCardDropGroup().DataList()) m_dropRandGroups.try_emplace(row.Id, context, row);
}

const config::CfgPullCardBase* SPullCardService::GetPullCardBase(int32_t pullCount, int64_t totalPullCount) const {
  if (const auto special = m_specialPullBase.find(pullCount); special != m_specialPullBase.end()) {
    return special->second;
  }
  if (m_secondPullBase && totalPullCount >= 1 && totalPullCount <= m_secondPullBaseCount) return m_secondPullBase;
  return m_normalPullBase;
}

const SDropRandGroup* SPullCardService::GetDropGroup(int32_t dropGroupId) const {
  const auto found = m_dropRandGroups.find(dropGroupId);
  return found == m_dropRandGroups.end() ? nullptr : &found->second;
}

std::vector<SPropData> SPullCardService::GetDropItems(int32_t dropGroupId) const {
  const SDropRandGroup* group = GetDropGroup(dropGroupId);
  return group ? group->GetDropItemList() : std::vector<SPropData>{};
}

void SPullCardService::CheckReset(SRolePlayer& player) const {
  SPullCardMgr& pulls = PullCardMgr(player);
  const int64_t now = player.Context().clock.LocalTicks();
  // A clock set back gives a negative span and no reset.
  if (pulls.LastResetTime() != 0 && (now - pulls.LastResetTime()) / kTicksPerDay < 1) return;
  pulls.SetTodayPullCount(0);
  pulls.SetLastResetTime(now);
}

legacy::S2C_PullCardData SPullCardService::GetAllData(SRolePlayer& player) const {
  CheckReset(player);
  const SPullCardMgr& pulls = PullCardMgr(player);
  legacy::S2C_PullCardData reply;
  reply.set_targetrewardid(pulls.CurrentTargetRewardId());
  reply.set_pullpoint(pulls.PullPoint());
  reply.set_todaypullcount(pulls.TodayPullCount());
  return reply;
}

legacy::S2C_PullCardGetPull SPullCardService::GetPullCard(SRolePlayer& player, int32_t count,
                                                          SPullPayment payment) const {
  legacy::S2C_PullCardGetPull reply;
  const auto refuse = [&reply](int32_t error) {
    reply.set_error(error);
    return reply;
  };
  if (count != 1 && count != 10) return refuse(SErrorCode::PullCardPullCountError);
  SPullCardMgr& pulls = PullCardMgr(player);
  if (int64_t{m_maxTodayPullCount} - pulls.TodayPullCount() < count) {
    return refuse(SErrorCode::PullCardTodayPullCountNotEnough);
  }
  // Tickets and gems never mix: tickets pay only when there are enough for every pull.
  const bool byTickets = payment.ticketItemId != 0 && player.GetItemNumber(payment.ticketItemId) >= count;
  const int32_t price = count == 1 ? m_priceOne : m_priceTen;
  if (!byTickets && player.GetRoleData().RealMoney < price) return refuse(SErrorCode::PullCardPriceNotEnough);
  // Every pull must find its row before anything is charged, so that no pull is paid for and left empty.
  PullNumber pull{pulls.CurrentPullCount(), pulls.TotalPullCount()};
  for (int32_t i = 0; i < count; ++i) {
    pull = NextPull(pull.inCycle, pull.total);
    if (!GetPullCardBase(pull.inCycle, pull.total)) {
      framework::KLog::Error("CfgPullCardBase is null ,currentPullCount:{0}", pull.inCycle);
      return refuse(SErrorCode::PullCardBaseConfigError);
    }
    pull.inCycle = CycleAfter(pull, m_maxPullCount);
  }

  pulls.SetTodayPullCount(pulls.TodayPullCount() + count);
  if (byTickets) {
    player.RemoveItem(payment.ticketItemId, count);
  } else {
    player.SetRealMoney(player.GetRoleData().RealMoney - price);
  }
  for (int32_t i = 0; i < count; ++i) {
    const PullNumber next = NextPull(pulls.CurrentPullCount(), pulls.TotalPullCount());
    pulls.SetTotalPullCount(next.total);
    const config::CfgPullCardBase& row = *GetPullCardBase(next.inCycle, next.total);
    pulls.SetCurrentPullCount(CycleAfter(next, m_maxPullCount));
    for (const SPropData& drop : GetDropItems(row.DropId)) {
      player.AddItem(drop.id(), drop.number(), drop.binding());
      legacy::ItemInfo& item = *reply.add_rewarditemlist();
      item.set_itemid(drop.id());
      item.set_count(drop.number());
      item.set_bind(drop.binding() ? 1 : 0);
    }
    pulls.SetPullPoint(pulls.PullPoint() + row.Point);
  }
  reply.set_pullpoint(pulls.PullPoint());
  reply.set_todaypullcount(pulls.TodayPullCount());
  player.Report(progress::CardPulled{.count = count, .isPaid = !byTickets});
  return reply;
}

legacy::S2C_PullCardTargetReward SPullCardService::GetTargetReward(SRolePlayer& player, int32_t targetId) const {
  legacy::S2C_PullCardTargetReward reply;
  SPullCardMgr& pulls = PullCardMgr(player);
  // A target that has no row, as after the end of a chain, cannot be claimed either.
  const auto* row = m_tables.TbPullCardTarget().GetOrDefault(targetId);
  if (targetId != pulls.CurrentTargetRewardId() || !row) {
    reply.set_error(SErrorCode::PullCardTargetRewardNotMatch);
    return reply;
  }
  if (pulls.PullPoint() < row->NeedNum) {
    reply.set_error(SErrorCode::PullCardPullPointNotEnough);
    return reply;
  }
  pulls.SetPullPoint(pulls.PullPoint() - row->NeedNum);
  for (const config::CfgNeedItem& reward : row->Rewards) player.AddItem(reward.Id, reward.Num, reward.Bind > 0);
  pulls.SetCurrentTargetRewardId(row->NextId);
  reply.set_targetrewardid(row->NextId);
  reply.set_pullpoint(pulls.PullPoint());
  return reply;
}

}  // namespace emberwick::simserver

// The record of the service, which the role file keeps.
namespace emberwick::simserver {

RECORD_FIELDS(DBPullCardData, TotalPullCount, CurrentPullCount, TargetRewardId, PullPoint, TodayPullCount,
              LastResetTime)

namespace {

const ManagedRecord<DBPullCardData, SPullCardMgr> kSection({.key = "PullCardData", .part = SavePart::Role, .place = 8});

}  // namespace

SPullCardMgr& PullCardMgr(SRolePlayer& player) { return kSection.Of(player); }

}  // namespace emberwick::simserver
