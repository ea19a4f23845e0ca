// One role on the server. Every rule gives and takes through it, so that each change is also pushed to the client.
#pragma once

#include <google/protobuf/message_lite.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "simserver/card_pulls/pull_card_mgr.h"
#include "simserver/heroes/hero_manager.h"
#include "simserver/items/item_manager.h"
#include "simserver/levels/guide_mgr.h"
#include "simserver/levels/level_mgr.h"
#include "simserver/levels/offline_reward_mgr.h"
#include "simserver/pay/pay_recharge.h"
#include "simserver/quests/quest_manager.h"
#include "simserver/server_context.h"
#include "simserver/treasure_box/treasure_box_mgr.h"

namespace emberwick::simserver {

struct RoleHead {
  int32_t signId = 0;
  int32_t iconId = 0;
  int32_t borderId = 0;
};

struct SRoleData {
  // Energy has no field in the record and stays as it is.
  void LoadData(const DBPlayer& record);

  int64_t RoleId = 0;
  int64_t AccountId = 0;
  int32_t Sex = 0;
  int32_t Level = 0;
  int32_t BattleValue = 0;
  std::string SelfContent;
  std::string Name;
  int64_t RealMoney = 0;
  int64_t GoldMoney = 0;
  int64_t RoleExp = 0;
  int64_t HeroExp = 0;
  int32_t SceneGuide = 0;
  int64_t CreateTime = 0;  // When the role was named, in seconds since 1970 on the local clock.
  int32_t Energy = 0;
  simserver::RoleHead RoleHead;
};

class SRolePlayer {
 public:
  using Outbox = std::vector<std::unique_ptr<protocol::Message>>;

  SRolePlayer(ServerContext& context, int64_t roleId, int64_t accountId);
  SRolePlayer(const SRolePlayer&) = delete;
  ~SRolePlayer();

  // Replaces everything that the role held.
  void LoadFromDB(const DBPlayer& record);
  DBPlayer GetDBData() const;

  int64_t Id() const { return m_roleData.RoleId; }
  int64_t AccountId() const { return m_roleData.AccountId; }
  ServerContext& Context() const { return m_context; }
  const config::Tables& Tables() const { return m_context.Tables(); }

  SRoleData& GetRoleData() { return m_roleData; }
  const SRoleData& GetRoleData() const { return m_roleData; }
  SHeroManager& HeroMgr() { return m_heroMgr; }
  SLevelMgr& LevelMgr() { return m_levelMgr; }
  SPackageManager& PackageMgr() { return m_packageMgr; }
  SOfflineRewardMgr& OfflineRewardMgr() { return m_offlineRewardMgr; }
  SGuideMgr& GuideMgr() { return m_guideMgr; }
  SActiveTreasureBoxMgr& TreasureBoxMgr() { return m_treasureBoxMgr; }
  const SActiveTreasureBoxMgr& TreasureBoxMgr() const { return m_treasureBoxMgr; }
  SPayRechargeMgr& PayRechargeMgr() { return m_payRechargeMgr; }
  const SPayRechargeMgr& PayRechargeMgr() const { return m_payRechargeMgr; }
  SQuestManager& QuestMgr() { return m_questMgr; }
  SPullCardMgr& PullCardMgr() { return m_pullCardMgr; }
  DBLiveData& LiveData() { return m_kept.Live; }

  // Tells the services that count what the role achieves.
  void Report(ProgressEvent event) { m_context.progress.Report(*this, event); }

  const std::string& Name() const { return m_roleData.Name; }
  void SetName(std::string name) { m_roleData.Name = std::move(name); }
  // Names the role and notes when.
  void CreateTime(std::string name);
  int32_t GetSceneGuide() const { return m_roleData.SceneGuide; }
  void SetSceneGuide(int32_t guideId) { m_roleData.SceneGuide = guideId; }

  // A total that is negative, or too large to hold, is ignored; any other is pushed.
  void SetGoldMoney(int64_t total);
  void SetRealMoney(int64_t total);
  void SetRoleExp(int64_t total);
  void SetHeroExp(int64_t total);
  void SetEnergy(int64_t total);
  void AddGoldMoney(int64_t amount);
  void AddRealMoney(int64_t amount);
  void AddRoleExp(int64_t amount);
  void AddHeroExp(int64_t amount);
  void AddEnergy(int64_t amount);

  // These take currencies and counters as well as package items. Check GetItemNumber before removing.
  int64_t GetItemNumber(int32_t itemId) const;
  void AddItem(int32_t itemCfgId, int32_t count, bool isBind);
  void AddItems(std::span<const SPropData> rewards);
  void RemoveItem(int32_t itemCfgId, int32_t num);
  bool IsPackageItem(int32_t itemId) const;

  // Takes up to `num` from one stack.
  void RemoveFromStack(int64_t stackId, int32_t num);
  // An id that no stack and no worn item of the role has.
  int64_t NewItemId();

  // Queues a message for the client. The host empties the outbox after each request.
  template <class T>
  void Push(T message) {
    m_outbox.push_back(std::make_unique<T>(std::move(message)));
  }
  Outbox TakeOutbox();

 private:
  void AddToCounter(int32_t itemId, int64_t amount);
  void SetStackCount(SItem& stack, int32_t count);

  ServerContext& m_context;
  SRoleData m_roleData;
  SHeroManager m_heroMgr;
  SLevelMgr m_levelMgr;
  SPackageManager m_packageMgr;
  SOfflineRewardMgr m_offlineRewardMgr;
  SGuideMgr m_guideMgr;
  SActiveTreasureBoxMgr m_treasureBoxMgr;
  SPayRechargeMgr m_payRechargeMgr;
  SQuestManager m_questMgr;
  SPullCardMgr m_pullCardMgr;
  // The record as loaded. Sections that no manager owns go back to the file from here.
  DBPlayer m_kept;
  Outbox m_outbox;
};

}  // namespace emberwick::simserver
