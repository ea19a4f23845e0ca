// One role on the server. Every rule gives and takes through it, so that each change is also pushed to the client.
#pragma once

#include <google/protobuf/message_lite.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "simserver/items/item_manager.h"
#include "simserver/player/role_slots.h"
#include "simserver/save/save_records.h"
#include "simserver/server_context.h"

namespace emberwick::simserver {

// An amount that is held outside the package, such as dungeon tickets.
struct DBCounter {
  int32_t ItemId = 0;
  int64_t Count = 0;
};

// What a service does when an amount of the role that is held outside the package changes, such as telling the
// client. Declare it as an object of the service's .cpp file; each is told of every such change.
class CounterWatch {
 public:
  using Step = void (*)(SRolePlayer& player, int32_t itemId);
  explicit CounterWatch(Step step);

  static void Tell(SRolePlayer& player, int32_t itemId);

 private:
  static std::vector<Step>& Steps();
};

struct RoleHead {
  int32_t signId = 0;
  int32_t iconId = 0;
  int32_t borderId = 0;
};

struct SRoleData {
  // Energy and LoginDay have no field among the role's own and stay as they are.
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
  int32_t LoginDay = 0;  // Of the last entry: local days since 1 January 1970.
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
  SPackageManager& PackageMgr() { return m_packageMgr; }
  const SPackageManager& PackageMgr() const { return m_packageMgr; }
  std::vector<DBWornItem>& WornItems() { return m_wornItems; }
  const std::vector<DBWornItem>& WornItems() const { return m_wornItems; }
  std::vector<DBCounter>& Counters() { return m_counters; }
  const std::vector<DBCounter>& Counters() const { return m_counters; }

  // What a service keeps for the role, in the slot that it declared.
  template <class T>
  T& State(const RoleSlot<T>& slot) {
    return static_cast<HeldState<T>&>(*m_states[slot.Index()]).value;
  }
  template <class T>
  const T& State(const RoleSlot<T>& slot) const {
    return static_cast<const HeldState<T>&>(*m_states[slot.Index()]).value;
  }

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
  SPackageManager m_packageMgr;
  std::vector<DBWornItem> m_wornItems;
  std::vector<DBCounter> m_counters;
  // What the record held that no section of this program claims, which goes back to the file as it came.
  std::vector<std::pair<std::string, std::string>> m_unclaimedRole;
  std::vector<std::pair<std::string, std::string>> m_unclaimedLive;
  // By the index of their slot. Made after the role's own parts and gone before them, since they may keep the role.
  std::vector<std::unique_ptr<RoleState>> m_states;
  Outbox m_outbox;
};

}  // namespace emberwick::simserver
