// The first gift: a paid pack that the server offers one at a time. The server alone moves the offer on; this side
// keeps the current id and its rewards, lights a dot once a calendar day while a gift is on offer, and asks to buy.
#pragma once

#include <cstdint>
#include <memory>

#include "config/generated/gifts.h"
#include "framework/core/singleton.h"
#include "framework/core/time/time_info.h"
#include "game/bag/prop_data.h"

namespace emberwick::game {
class PushHandlers;
}  // namespace emberwick::game

namespace emberwick::gifts {

void RegisterFirstGiftPushHandlers(game::PushHandlers& handlers);

class FirstGiftManager;

class FirstGiftDispatcher {
 public:
  void Init(FirstGiftManager* manager) { m_firstGiftManager = manager; }
  void Dispose() { m_firstGiftManager = nullptr; }

  void SendGetFirstGift();
  void SendBuyGift(int32_t giftId);

 private:
  FirstGiftManager* m_firstGiftManager = nullptr;
};

class FirstGiftManager : public framework::Singleton<FirstGiftManager> {
 public:
  static constexpr char kRedDot[] = "MAIN_UI_FIRST_GIFT";
  static constexpr char kCanRewardDot[] = "MAIN_UI_FIRST_GIFT|MAIN_UI_FIRST_GIFT_CAN_REWARD";

  void Init();
  void Dispose();
  // Logout.
  void ClearData();

  // A data arrival: the gift on offer now, 0 for none.
  void InitData(int32_t giftId);
  bool HaveAnyGift() const { return m_giftId > 0; }
  int32_t GiftId() const { return m_giftId; }
  int32_t LastGiftId = 0;
  framework::DateTime LastClickFirstGiftDateTime{};

  static const config::CfgFirstGift* GetFirstGiftCfg(int32_t giftId);
  const config::CfgFirstGift* GetFirstGiftCfg() const { return GetFirstGiftCfg(m_giftId); }
  const game::PropList& GetPropList() const { return m_propList; }

  void RequestGetFirstGift();
  void RequestFirstGiftBuy(int32_t giftId);
  // The panel was opened: the first time on a calendar day stores the click and puts the dot out.
  void UpdateFirstClickTime();
  void CheckRedDot();
  void BuildPropData();

 private:
  int32_t m_giftId = 0;
  std::unique_ptr<FirstGiftDispatcher> m_firstGiftDispatcher;
  game::PropList m_propList;
};

inline FirstGiftManager& RoleFirstGift() { return FirstGiftManager::Instance(); }

}  // namespace emberwick::gifts
