/*
 * Tracks which diamond packs a role has bought and pays out their gems. The manager holds one
 * entry per pack in a map, which LoadData fills from the stored list and GetDBData turns back into
 * one. The existence of an entry, not its flag, tells a purchase whether the bonus is still due,
 * while the list for the client reports the flag. Orders and the monthly recharge values are
 * separate records with their own accessors.
 */
#include "simserver/pay/pay_recharge.h"

#include "config/generated/shops.h"
#include "simserver/player/role_player.h"
#include "simserver/player/role_sections.h"

namespace emberwick::simserver {

// Replaces everything held before. If a pack is listed twice, the later row sets its flag.
void SPayRechargeMgr::LoadData(const DBPlayerPay& record) {
  m_payRechargeDatas.clear();
  for (const DBPayInfo& info : record.PayInfos) AddPayData(info.PayId).SetFirstPay(info.IsFirst > 0);
}

DBPlayerPay SPayRechargeMgr::GetDBData() const {
  DBPlayerPay record;
  for (const auto& [payId, data] : m_payRechargeDatas) {
    record.PayInfos.push_back({.PayId = payId, .IsFirst = data.IsFirstPay ? 1 : 0});
  }
  return record;
}

// Returns the existing entry with its flag untouched, or creates one. Creating it already uses up
// the pack's first-purchase bonus.
SPayRechargeData& SPayRechargeMgr::AddPayData(int32_t payId) {
  SPayRechargeData& data = m_payRechargeDatas[payId];
  data.PayId = payId;
  return data;
}

const SPayRechargeData* SPayRechargeMgr::GetPayData(int32_t payId) const {
  const auto found = m_payRechargeDatas.find(payId);
  return found == m_payRechargeDatas.end() ? nullptr : &found->second;
}

// Unlike AddPayData, does nothing for a pack without an entry.
void SPayRechargeMgr::SetFirstPay(int32_t payId, bool isFirstPay) {
  if (const auto found = m_payRechargeDatas.find(payId); found != m_payRechargeDatas.end()) {
    found->second.SetFirstPay(isFirstPay);
  }
}

bool RechargePayBuy(SRolePlayer& player, int32_t packId) {
  const config::CfgDiamondShop* pack = player.Tables().TbDiamondShop().GetOrDefault(packId);
  if (!pack) return false;
  SPayRechargeMgr& bought = PayRechargeMgr(player);
  // Only a pack never bought before pays its bonus.
  const bool isFirst = bought.GetPayData(packId) == nullptr;
  // With Gem 300 and ExtraGem 30, the first purchase gives 330 and later ones 300. The sum is made
  // in 64 bits.
  player.AddRealMoney(int64_t{pack->Gem} + (isFirst ? pack->ExtraGem : 0));
  // Has to follow the isFirst test, which would otherwise find this new entry.
  bought.AddPayData(packId).SetFirstPay(true);
  return true;
}

std::vector<RechargeItemInfo> BuildMessageData(const SRolePlayer& player) {
  std::vector<RechargeItemInfo> list;
  for (const config::CfgDiamondShop& pack : player.Tables().TbDiamondShop().DataList()) {
    const SPayRechargeData* record = PayRechargeMgr(player).GetPayData(pack.Id);
    // A pack without an entry gives 0, as the null test comes before the flag is read.
    list.push_back({.Id = pack.Id, .isFirstPay = record && record->IsFirstPay ? 1 : 0});
  }
  return list;
}

}  // namespace emberwick::simserver

// The record of the service, which the role file keeps.
namespace emberwick::simserver {

RECORD_FIELDS(DBPayInfo, PayId, IsFirst)
RECORD_FIELDS(DBPlayerPay, PayInfos)
RECORD_FIELDS(DBPayOrder, OrderId, PayId, Kind, ProductId)

namespace {

const ManagedRecord<DBPlayerPay, SPayRechargeMgr> kSection({.key = "Pay", .part = SavePart::Role, .place = 1});
const KeptRecord<std::vector<DBPayOrder>> kOrders({.key = "PayOrders", .part = SavePart::Live, .place = 7});
const KeptRecord<int32_t> kRechargeMonth({.key = "RechargeMonth", .part = SavePart::Live, .place = 8});
const KeptRecord<int32_t> kRechargeCount({.key = "RechargeCount", .part = SavePart::Live, .place = 9});

}  // namespace

SPayRechargeMgr& PayRechargeMgr(SRolePlayer& player) { return kSection.Of(player); }
// Lets BuildMessageData, which has only a const role, read the entries.
const SPayRechargeMgr& PayRechargeMgr(const SRolePlayer& player) { return kSection.Of(player); }
std::vector<DBPayOrder>& PayOrders(SRolePlayer& player) { return kOrders.Of(player); }
int32_t& RechargeMonth(SRolePlayer& player) { return kRechargeMonth.Of(player); }
int32_t& RechargeCount(SRolePlayer& player) { return kRechargeCount.Of(player); }

}  // namespace emberwick::simserver
