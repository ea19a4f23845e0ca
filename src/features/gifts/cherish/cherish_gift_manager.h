// Cherish gifts: a chain of packs, some free and some paid, that the player takes in order. The server pushes the
// list with each gift's status and pay id; this side works out which gifts the chain still locks, lights a dot on
// every free gift that can be taken now, and sends the buy, which is also how a free gift is taken.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/generated/gifts.h"
#include "framework/core/singleton.h"

namespace emberwick::game {
class PushHandlers;
}  // namespace emberwick::game

namespace emberwick::gifts {

void RegisterCherishGiftPushHandlers(game::PushHandlers& handlers);

// One gift as the server lists it, with its row.
class CherishGiftInfo {
 public:
  void Init(int32_t cfgId);
  void SetStauts(int32_t status) { Status = status; }
  void SetPayId(int32_t payId) { PayId = payId; }
  void ReSet();

  int32_t PreId() const { return m_cfg ? m_cfg->PreId : 0; }
  bool AlreadyBuy() const { return Status > 0; }
  // By the row; the price shown follows the server's PayId.
  bool IsFree() const { return !m_cfg || m_cfg->PayId <= 0; }
  bool IsShowSaveTips() const { return m_cfg && !m_cfg->SaveTips.empty(); }
  const std::vector<config::CfgNeedItem>& RewardsCfg() const;
  std::string Name() const { return m_cfg ? m_cfg->Name : std::string(); }
  std::string SaveTips() const { return m_cfg ? m_cfg->SaveTips : std::string(); }
  const config::CfgCherishGift* Cfg() const { return m_cfg; }

  int32_t CfgId = 0;
  int32_t Status = 0;
  int32_t PayId = 0;

 private:
  const config::CfgCherishGift* m_cfg = nullptr;
};

class CherishGiftManager;

class CherishGiftDispatcher {
 public:
  void Init(CherishGiftManager* manager) { m_manager = manager; }
  void Dispose() { m_manager = nullptr; }
  void RequestBuyGift(int32_t cfgId);

 private:
  CherishGiftManager* m_manager = nullptr;
};

class CherishGiftManager : public framework::Singleton<CherishGiftManager> {
 public:
  static constexpr char kTabRedDot[] = "MAIN_UI_ACTIVITY|CHERISH_GIFT_TAG";
  static std::string RedDotName(int32_t cfgId);

  void Init();
  void Dispose();
  // At logout: the records go; the dots' values are the red-dot tree's to reset.
  void ClearData();

  // Replaces every record; a gift listed twice keeps its first entry.
  void InitAllData(int64_t endTime, std::vector<CherishGiftInfo> infos);
  void UpdateInfo(int32_t cfgId, int32_t status);
  static void ErrorTips(int32_t error);
  // A gift whose previous gift has no record, or is not taken, is locked; so is a gift without a row.
  bool IsLock(int32_t cfgId) const;
  const CherishGiftInfo* GetInfo(int32_t cfgId) const;
  // In the server's order.
  std::vector<const CherishGiftInfo*> GetInfos() const;
  void UpdateReddot(int32_t cfgId);
  void RequestBuyGift(int32_t cfgId);

 private:
  std::unique_ptr<CherishGiftDispatcher> m_disptercher;
  std::map<int32_t, CherishGiftInfo> m_InfoDic;
  std::vector<int32_t> m_List;
  std::map<int32_t, std::string> reddotNameDic;
};

}  // namespace emberwick::gifts
