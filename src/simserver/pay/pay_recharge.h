// The gem packs a role has bought, and what a bought pack pays: its base gems, and its bonus the first time.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace emberwick::simserver {

struct DBPayInfo {
  int32_t PayId = 0;
  int32_t IsFirst = 0;
};

struct DBPlayerPay {
  std::vector<DBPayInfo> PayInfos;
};

// A payment that the store has not confirmed yet: what it buys, by the kind of product and its id there.
struct DBPayOrder {
  int64_t OrderId = 0;
  int32_t PayId = 0;
  int32_t Kind = 0;
  int32_t ProductId = 0;
};

class SRolePlayer;

struct SPayRechargeData {
  int32_t PayId = 0;
  bool IsFirstPay = false;

  void SetFirstPay(bool isFirstPay) { IsFirstPay = isFirstPay; }
};

// One record for each pack the role has bought, keyed by the pack's id.
class SPayRechargeMgr {
 public:
  // Replaces the records. A pack saved twice keeps one record, flagged as the last entry says.
  void LoadData(const DBPlayerPay& record);
  DBPlayerPay GetDBData() const;

  // The record of the pack, made when absent.
  SPayRechargeData& AddPayData(int32_t payId);
  const SPayRechargeData* GetPayData(int32_t payId) const;
  void SetFirstPay(int32_t payId, bool isFirstPay);

 private:
  std::map<int32_t, SPayRechargeData> m_payRechargeDatas;
};

// One entry of the pack list: the pack and whether its first purchase is done.
struct RechargeItemInfo {
  int32_t Id = 0;
  int32_t isFirstPay = 0;
};

// Credits a bought pack: base plus bonus the first time, base afterwards. False, changing nothing, for a pack that
// the table does not have.
bool RechargePayBuy(SRolePlayer& player, int32_t packId);

// Every pack of the table in table order, with its first-purchase flag for the role.
std::vector<RechargeItemInfo> BuildMessageData(const SRolePlayer& player);

// The role's SPayRechargeMgr, which it saves under "Pay".
SPayRechargeMgr& PayRechargeMgr(SRolePlayer& player);
const SPayRechargeMgr& PayRechargeMgr(const SRolePlayer& player);
// What the role keeps under "PayOrders".
std::vector<DBPayOrder>& PayOrders(SRolePlayer& player);
// What the role keeps under "RechargeMonth".
int32_t& RechargeMonth(SRolePlayer& player);
// What the role keeps under "RechargeCount".
int32_t& RechargeCount(SRolePlayer& player);

}  // namespace emberwick::simserver
