/*
 * Keeps one record for each month card and passes the server's word about it on to the screens.
 * OnInit builds the records from the config table, and pushes then fill in status and end. The
 * handlers unpack a message and call ApplyCardList or ApplyBuy, which change the records and raise
 * MonthCardInfoUpdate for the views to redraw. Requests go out only between OnInit and OnDispose,
 * and their results come back as pushes, not as return values.
 */
#include "features/gifts/month_card/month_card_manager.h"

#include "config/configure_manager.h"
#include "engine/base/clock.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "framework/core/text/localization_manager.h"
#include "game/net/net_mgr.h"
#include "game/net/push_handlers.h"
#include "game/tips/tips_system_manager.h"
#include "protocol/live/gifts.h"

namespace emberwick::gifts {

using framework::EGameEventEnum;
using framework::GameEventController;
namespace {

// A day as a fixed 24 hours of ticks; LeftDays counts in this unit and not in calendar dates.
constexpr int64_t kTicksPerDay = 86'400 * Clock::kTicksPerSecond;

// IsActivate compares with >=, so cutting the current time to the millisecond keeps a card active
// through the whole millisecond of its end.
int64_t LocalNowTicks() {
  // To the millisecond, as the cards' ends are.
  const int64_t ticks = Clock::Main().LocalTicks();
  return ticks - ticks % Clock::kTicksPerMillisecond;
}

void S2C_MonthCardDataHandler(const live::S2C_MonthCardData& push) {
  // Pointers into the push, good only while the handler runs; ApplyCardList reads them at once and
  // does not store them.
  std::vector<const live::MonthCardInfo*> cards;
  for (const live::MonthCardInfo& card : push.cardlist()) cards.push_back(&card);
  RoleMonthCards().ApplyCardList(cards);
}

void S2C_MonthCard_BuyHandler(const live::S2C_MonthCard_Buy& push) {
  // A message without card info becomes null, which ApplyBuy ignores.
  RoleMonthCards().ApplyBuy(push.has_cardinfo() ? &push.cardinfo() : nullptr);
}

}  // namespace

void RegisterMonthCardPushHandlers(game::PushHandlers& handlers) {
  handlers.Add(S2C_MonthCardDataHandler);
  handlers.Add(S2C_MonthCard_BuyHandler);
}

// Meant for a fresh record: the rewards are appended, so a second call would list them twice. With
// no config row the record still keeps its id and status, but has no rewards, a pay id of 0 and an
// empty name key.
void MonthCardData::Init(int32_t id, int32_t status) {
  Id = id;
  Status = status;
  m_cfgMonthCard = config::ConfigureManager::CfgTable().TbMonthCard().GetOrDefault(id);
  if (!m_cfgMonthCard) {
    framework::KLog::Error("MonthCardData Init Error,Not Found Config By Id = {0}", id);
    return;
  }
  for (const config::CfgNeedItem& item : m_cfgMonthCard->EverydayRewards) {
    EveryDayReawrds.emplace_back(item.Id, item.Num, item.Bind, false);
  }
  for (const config::CfgNeedItem& item : m_cfgMonthCard->BuyRewards) {
    BuyReawrds.emplace_back(item.Id, item.Num, item.Bind, false);
  }
}

void MonthCardData::ReSet() {
  Status = 0;
  EndTime = 0;
}

const std::string& MonthCardData::NameKey() const {
  // Static because the method returns a reference, which must still be valid when there is no
  // config row.
  static const std::string kNone;
  return m_cfgMonthCard ? m_cfgMonthCard->NameKey : kNone;
}

bool MonthCardData::IsActivate() const { return IsActivate(LocalNowTicks()); }

int32_t MonthCardData::LeftDays(int64_t nowTicks) const {
  // The last part of a day does not count: with 2 days 23 hours left this gives 2, and with 5
  // hours left it gives 0 although the card is still active.
  return static_cast<int32_t>((EndTime - nowTicks) / kTicksPerDay);
}

int32_t MonthCardData::LeftDays() const { return LeftDays(LocalNowTicks()); }

void MonthCardManager::OnInit() {
  m_hasDispatcher = true;
  // Both containers are emptied first, as BuildMonthCard treats an id it already finds as an
  // error.
  m_monthCardDic.clear();
  m_order.clear();
  BuildMonthCard();
}

void MonthCardManager::OnDispose() {
  m_hasDispatcher = false;
  m_monthCardDic.clear();
  m_order.clear();
}

void MonthCardManager::BuildMonthCard() {
  for (const config::CfgMonthCard& row : config::ConfigureManager::CfgTable().TbMonthCard().DataList()) {
    // A repeated id is logged and skipped, so the first row with that id wins.
    if (m_monthCardDic.contains(row.Id)) {
      framework::KLog::Error("MonthCardManager SetInitData Error, id = {0}", row.Id);
      continue;
    }
    auto card = std::make_unique<MonthCardData>();
    card->Init(row.Id, 0);
    AddMonthCardData(std::move(card));
  }
}

void MonthCardManager::AddMonthCardData(std::unique_ptr<MonthCardData> card) {
  // Taken before the move below, after which card is empty.
  const int32_t id = card->Id;
  if (m_monthCardDic.contains(id)) {
    framework::KLog::Error("MonthCardManager AddMonthCardData Error, id = {0}", id);
    return;
  }
  m_monthCardDic.emplace(id, std::move(card));
  // The map and the order list change together: GetMonthCardList looks up each listed id with
  // at(), which throws on a missing one, and a doubled id here would show the card twice.
  m_order.push_back(id);
}

MonthCardData* MonthCardManager::GetMonthCardData(int32_t id) {
  const auto found = m_monthCardDic.find(id);
  return found == m_monthCardDic.end() ? nullptr : found->second.get();
}

// The pointers stay owned by the manager and are valid until OnInit or OnDispose clears the
// records.
std::vector<MonthCardData*> MonthCardManager::GetMonthCardList() {
  std::vector<MonthCardData*> list;
  for (const int32_t id : m_order) list.push_back(m_monthCardDic.at(id).get());
  return list;
}

void MonthCardManager::RequestData() {
  if (m_hasDispatcher) game::NetMgr::Instance().Send(live::C2S_MonthCardData());
}

void MonthCardManager::BuyMonthCard(int32_t id) {
  if (!m_hasDispatcher) return;
  live::C2S_MonthCard_Buy request;
  request.set_cardid(id);
  game::NetMgr::Instance().Send(request);
}

void MonthCardManager::ClearData() {
  // Records are reset in place, so pointers that views hold stay valid.
  for (auto& [id, card] : m_monthCardDic) card->ReSet();
}

void MonthCardManager::ApplyCardList(const std::vector<const live::MonthCardInfo*>& cards) {
  // An empty list changes nothing and raises no event; it does not mean that all cards have ended.
  if (cards.empty()) return;
  for (const live::MonthCardInfo* info : cards) {
    // A known card is updated in place, keeping its address and its place in the order.
    if (MonthCardData* card = GetMonthCardData(info->id())) {
      card->SetStatus(info->status());
      card->SetEndTime(info->endtime());
      continue;
    }
    auto card = std::make_unique<MonthCardData>();
    card->Init(info->id(), info->status());
    AddMonthCardData(std::move(card));
  }
  // Raised once after the whole list, so listeners see every card already updated.
  GameEventController::Instance().OnEvent(EGameEventEnum::MonthCardInfoUpdate);
}

void MonthCardManager::ApplyBuy(const live::MonthCardInfo* info) {
  if (!info) return;
  MonthCardData* card = GetMonthCardData(info->id());
  // Unlike ApplyCardList, a purchase of an unknown card adds no record.
  if (!card) return;
  card->SetEndTime(info->endtime());
  GameEventController::Instance().OnEvent(EGameEventEnum::MonthCardInfoUpdate);
  // The name is localized first and then put into the message, which is localized in turn.
  game::ShowTipText(framework::Localize("ui_monthcard_buyresult", framework::Localize(card->NameKey())));
}

}  // namespace emberwick::gifts
