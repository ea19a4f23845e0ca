// The daily-limit shop: the rows that the server offers the role today, how often each was bought and when the offer
// ends; the check of a purchase before it is sent, and the reply applied.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/base/task.h"
#include "framework/core/singleton.h"
#include "framework/core/time/time_info.h"
#include "game/bag/prop_data.h"

namespace emberwick::live {
class S2C_DailyLimitShopBuyItem;
class S2C_DailyLimitShopData;
}  // namespace emberwick::live
namespace emberwick::config {
struct CfgGlobalShop;
}  // namespace emberwick::config
namespace emberwick::game {
class PushHandlers;
}  // namespace emberwick::game

namespace emberwick::shops {

class DailyLimitShopManager;

// One offered row.
class DailyLimitItemInfo {
 public:
  void Init(const config::CfgGlobalShop& cfg, int32_t buytime);
  void ReSet();

  int32_t Id = 0;
  // 0 or less: no limit.
  int32_t LimitCount = 0;
  int32_t AlreadyBuyCount = 0;
  int32_t ItemId = 0;
  int32_t Price = 0;
  game::PropData costPropData;
  game::PropData itemPropData;
  int32_t Gem = 0;
  int32_t ExtendGem = 0;
};

using DailyLimitItemPtr = std::shared_ptr<DailyLimitItemInfo>;

class DailyShopDispatcher : public Object {
 public:
  void Init(DailyLimitShopManager* manager) { m_manager = manager; }
  void Dispose() {}

  void RequestDailyLimitShopData();
  void RequestRefreshDailyLimitShop();
  GameTask<> RequestBuyDailyLimitItem(int32_t id);
  void OnDailyLimitShopBuyItem(const live::S2C_DailyLimitShopBuyItem& reply);
  void OnDailyLimitShopData(const live::S2C_DailyLimitShopData& message);

 private:
  DailyLimitShopManager* m_manager = nullptr;
};

class DailyLimitShopManager : public framework::Singleton<DailyLimitShopManager> {
 public:
  void Init();
  void Dispose() {}
  void LoadData() {}
  void ClearInfoData() { m_dailyLimitGiftDataDic.clear(); }

  DailyLimitItemPtr GetData(int32_t id) const;
  // Nothing happens for an id that is present.
  void AddData(int32_t id, DailyLimitItemPtr info);
  // In the order of the last list.
  std::vector<DailyLimitItemPtr> GetDataList() const;
  void SetEndTime(int64_t endTime);
  // Whole seconds to the end of the offer; negative once it has ended.
  int32_t GetLeftTime() const;
  // Tips why a purchase cannot go on, and returns false.
  bool CheckCanBuy(int32_t id) const;
  void BuyDailyLimitShop(int32_t id);
  void RequestDailyLimitShopData() { m_dispatcher.RequestDailyLimitShopData(); }
  void RequestRefreshDailyLimitShop() { m_dispatcher.RequestRefreshDailyLimitShop(); }

  // The list push: replaces every row, sets the end, and raises DailyLimitUpdate.
  void StoreList(const live::S2C_DailyLimitShopData& message);
  // The buy reply.
  void OnBuyReply(const live::S2C_DailyLimitShopBuyItem& reply);

  int64_t EndTime = 0;
  framework::DateTime EndDTTime;

 private:
  OrderedMap<int32_t, DailyLimitItemPtr> m_dailyLimitGiftDataDic;
  DailyShopDispatcher m_dispatcher;
};

void RegisterDailyShopPushHandlers(game::PushHandlers& handlers);

}  // namespace emberwick::shops
