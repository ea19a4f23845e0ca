// Month cards: real-money subscriptions that pay their buy rewards at once and their everyday rewards until the card's
// end. The server owns the cards; this side keeps one record per row, shows them and asks to buy.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/generated/gifts.h"
#include "framework/core/singleton.h"
#include "game/bag/prop_data.h"

namespace emberwick::live {
class MonthCardInfo;
}  // namespace emberwick::live
namespace emberwick::game {
class PushHandlers;
}  // namespace emberwick::game

namespace emberwick::gifts {

void RegisterMonthCardPushHandlers(game::PushHandlers& handlers);

// One card. Its end is in local ticks, on the device's local clock.
class MonthCardData {
 public:
  void Init(int32_t id, int32_t status);
  void SetStatus(int32_t status) { Status = status; }
  void SetEndTime(int64_t endTime) { EndTime = endTime; }
  void ReSet();

  const std::string& NameKey() const;
  int32_t PayId() const { return m_cfgMonthCard ? m_cfgMonthCard->Payid : 0; }
  // Whether the end lies at `nowTicks` or later.
  bool IsActivate(int64_t nowTicks) const { return EndTime >= nowTicks; }
  bool IsActivate() const;
  // Whole days from `nowTicks` to the end, truncated toward zero: negative after the end.
  int32_t LeftDays(int64_t nowTicks) const;
  int32_t LeftDays() const;

  int32_t Id = 0;
  int32_t Status = 0;
  int64_t EndTime = 0;
  std::vector<game::PropData> EveryDayReawrds;
  std::vector<game::PropData> BuyReawrds;

 private:
  const config::CfgMonthCard* m_cfgMonthCard = nullptr;
};

class MonthCardManager : public framework::Singleton<MonthCardManager> {
 public:
  void BuildMonthCard();
  MonthCardData* GetMonthCardData(int32_t id);
  // Table order, then ids first seen in a push.
  std::vector<MonthCardData*> GetMonthCardList();

  void RequestData();
  void BuyMonthCard(int32_t id);
  // Logout: every card back to no status and no end; the rows and rewards stay.
  void ClearData();

  // The server's answers.
  void ApplyCardList(const std::vector<const live::MonthCardInfo*>& cards);
  void ApplyBuy(const live::MonthCardInfo* card);

 private:
  void OnInit() override;
  void OnDispose() override;
  void AddMonthCardData(std::unique_ptr<MonthCardData> card);

  std::map<int32_t, std::unique_ptr<MonthCardData>> m_monthCardDic;
  std::vector<int32_t> m_order;
  bool m_hasDispatcher = false;
};

inline MonthCardManager& RoleMonthCards() { return MonthCardManager::Instance(); }

}  // namespace emberwick::gifts
