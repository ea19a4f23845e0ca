// Special gifts: time-limited paid packs that the server offers and withdraws. This side keeps what is offered, in
// arrival order, shows it, asks to buy, and shows the rewards when the server says the purchase went through.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/generated/gifts.h"
#include "engine/base/task.h"
#include "framework/core/singleton.h"
#include "game/bag/prop_data.h"
#include "protocol/live/items.h"

namespace emberwick::game {
class PushHandlers;
}  // namespace emberwick::game

namespace emberwick::gifts {

void RegisterSpecialGiftPushHandlers(game::PushHandlers& handlers);

// One offered gift.
class SpecialGiftData {
 public:
  using ItemList = google::protobuf::RepeatedPtrField<live::ItemInfo>;

  void Init(int32_t giftId, int32_t payId, int64_t time, const ItemList* rewardList);
  void ReSet();

  int32_t GiftId = 0;
  int64_t EndTime = 0;  // Milliseconds since 1970, UTC.
  int32_t PayId = 0;

  // Empty without a row.
  std::string Name() const;
  std::string GiftDesc() const;
  std::string ValueDesc() const;
  const game::PropList& RewardList() const { return m_rewardList; }
  const config::CfgSpecialGift* CfgSpecialGift() const { return m_cfgSpecialGift; }

 private:
  game::PropList m_rewardList;
  const config::CfgSpecialGift* m_cfgSpecialGift = nullptr;
};
using SpecialGiftPtr = std::shared_ptr<SpecialGiftData>;

class SpecialGiftManager;

class SpecialGiftDispatcher {
 public:
  void Init(SpecialGiftManager* manager) { m_manager = manager; }
  void Dispose() { m_manager = nullptr; }

  void SendBuy(int32_t giftId);
  GameTask<> SendInitData();

 private:
  SpecialGiftManager* m_manager = nullptr;
};

class SpecialGiftManager : public framework::Singleton<SpecialGiftManager> {
 public:
  void Init();
  void Dispose();
  // Logout.
  void ClearData();

  void RequestInitData();
  // Stores the entry-time list in order; a duplicate id is logged and stops the storing there, without the event.
  void InitAllData(const std::vector<SpecialGiftPtr>& list);
  // A duplicate id is logged and not stored.
  void AddGift(const SpecialGiftPtr& data);
  void RemoveGift(int32_t giftId);
  SpecialGiftData* GetGiftData(int32_t giftId) const;
  const std::vector<SpecialGiftPtr>& GetGiftDatas() const { return m_giftList; }
  void RequestBuy(int32_t giftId);

  // A buy push for a stored gift: the popup and the success tip, or the repeat tip.
  void OnBuy(int32_t giftId, int32_t error);

 private:
  bool Store(const SpecialGiftPtr& data);

  std::map<int32_t, SpecialGiftPtr> m_giftDic;
  std::vector<SpecialGiftPtr> m_giftList;
  std::unique_ptr<SpecialGiftDispatcher> m_dispatcher;
};

inline SpecialGiftManager& RoleSpecialGift() { return SpecialGiftManager::Instance(); }

}  // namespace emberwick::gifts
