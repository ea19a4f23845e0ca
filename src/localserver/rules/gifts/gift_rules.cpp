/*
 * Sells month cards and growth gifts through the sandbox store and pays out what they bring. A buy
 * handler only checks the request and places an order; the credit, close and fail hooks registered
 * in AddGiftService then carry it out, finding the product again by the order's ProductId. Month
 * cards keep an end time and pay everyday rewards, while growth gifts have targets that advance as
 * chapters are cleared. Both keep their state in the player's records, which the helpers here look
 * up anew for each request.
 */
#include "config/generated/gifts.h"
#include "config/generated/payments.h"
#include "localserver/game_host.h"
#include "localserver/rules/loot.h"
#include "localserver/rules/rules.h"
#include "localserver/rules/sandbox_store.h"
#include "protocol/live/gifts.h"
#include "simserver/growth/growth_gift.h"
#include "simserver/levels/chapter_info.h"
#include "simserver/levels/level_mgr.h"
#include "simserver/month_card/month_card.h"
#include "simserver/pay/pay_recharge.h"
#include "simserver/progress_feed.h"

namespace emberwick::localserver {
namespace {

// Gives what was won and shows it in the reward popup.
void PayOut(SRolePlayer& player, const Loot& loot) {
  loot.GiveTo(player);
  loot.PushPopup(player);
}

int64_t NowTicks(const SRolePlayer& player) { return player.Context().clock.LocalTicks(); }

// Finds the card's record or adds one. The reference points into a vector, so a later call that
// adds a card can invalidate it; use it before asking for another.
simserver::DBMonthCard& CardRecord(SRolePlayer& player, int32_t cardId) {
  std::vector<simserver::DBMonthCard>& cards = simserver::MonthCards(player);
  for (simserver::DBMonthCard& card : cards) {
    if (card.Id == cardId) return card;
  }
  return cards.emplace_back(simserver::DBMonthCard{.Id = cardId});
}

void FillCard(live::MonthCardInfo& info, const simserver::DBMonthCard& card, int64_t now) {
  info.set_id(card.Id);
  // The end tick itself still counts as running: with an end of 100, the status is 1 at 100 and 0
  // at 101.
  info.set_status(card.EndTime >= now ? 1 : 0);
  info.set_endtime(card.EndTime);
}

// Pays today's everyday rewards of every running card that has not paid them yet, in one popup.
void PayDailyRewards(SRolePlayer& player) {
  const int64_t now = NowTicks(player);
  Loot loot;
  for (simserver::DBMonthCard& card : simserver::MonthCards(player)) {
    const config::CfgMonthCard* row = player.Tables().TbMonthCard().GetOrDefault(card.Id);
    // The row is tested first, so TakeDailyPay is not called for a card that has no row and hence
    // no rewards to give.
    if (row && simserver::TakeDailyPay(card, now)) loot.Add(row->EverydayRewards);
  }
  PayOut(player, loot);
}

int32_t ListMonthCards(Play& play, const live::C2S_MonthCardData&) {
  SRolePlayer& player = play.player;
  const int64_t now = NowTicks(player);
  live::S2C_MonthCardData data;
  // Goes by the table and not by the records, so cards never bought are listed too; CardRecord
  // adds their records on the way.
  for (const config::CfgMonthCard& row : player.Tables().TbMonthCard().DataList()) {
    FillCard(*data.add_cardlist(), CardRecord(player, row.Id), now);
  }
  // The list goes out before the daily payout, so its popup follows the cards it belongs to.
  player.Push(data);
  PayDailyRewards(player);
  return kAnsweredByPush;
}

int32_t BuyMonthCard(Play& play, const live::C2S_MonthCard_Buy& request) {
  const config::CfgMonthCard* row = play.player.Tables().TbMonthCard().GetOrDefault(request.cardid());
  if (!row) return ErrorCode::ERR_MonthCard_IdInvalid;
  if (!play.player.Tables().TbPay().GetOrDefault(row->Payid)) return ErrorCode::ERR_PayIdNotFound;
  // The row's id travels as the order's product, which is how CreditMonthCard and CloseMonthCard
  // find the card again.
  return play.host.services.store.Place(play.player, PayKind::MonthCard, row->Payid, row->Id);
}

void CreditMonthCard(SRolePlayer& player, const simserver::DBPayOrder& order) {
  const config::CfgMonthCard* row = player.Tables().TbMonthCard().GetOrDefault(order.ProductId);
  if (!row) return;
  simserver::DBMonthCard& card = CardRecord(player, row->Id);
  // Extended before TakeDailyPay below, so that the daily pay is judged on the card with its new
  // end and not on an expired one.
  card.EndTime = simserver::ExtendedEnd(card.EndTime, NowTicks(player), row->DurationTime);
  Loot loot;
  loot.Add(row->BuyRewards);
  // The buy day's everyday rewards come with the card.
  if (simserver::TakeDailyPay(card, NowTicks(player))) loot.Add(row->EverydayRewards);
  PayOut(player, loot);
}

void CloseMonthCard(SRolePlayer& player, const simserver::DBPayOrder& order) {
  live::S2C_MonthCard_Buy push;
  FillCard(*push.mutable_cardinfo(), CardRecord(player, order.ProductId), NowTicks(player));
  player.Push(push);
}

// An error push carries nothing else.
int32_t FailMonthCard(SRolePlayer&, const simserver::DBPayOrder&) { return kPaymentDeclined; }

// CreditGrowthGift and BuyGrowthGift use a Gift pointer after this temporary object is gone, so it
// has to work on the player's own records and not on copies.
simserver::SGrowthGifts GrowthGifts(SRolePlayer& player) {
  return {player.Tables(), simserver::GrowthGiftRecords(player), simserver::GrowthTargetRecords(player)};
}

// Chapters cleared before the targets were counted count too: the reply that follows carries their progress.
void CatchUpGrowth(SRolePlayer& player, simserver::SGrowthGifts& gifts) {
  // The first parameter of a target is its chapter id, and a target without parameters is skipped.
  // The targets that OnChapterCleared returns are dropped here, so no update pushes are sent,
  // unlike in OnGrowthProgress.
  for (const config::CfgGrowthTarget& row : player.Tables().TbGrowthTarget().DataList()) {
    if (row.ParamsList.empty()) continue;
    const simserver::SChapterInfo* chapter = simserver::LevelMgr(player).GetChapter(row.ParamsList.front());
    if (chapter && chapter->IsGetReward) gifts.OnChapterCleared(row.ParamsList.front());
  }
}

void FillTarget(live::S2C_GrowthTargetInfo& info, const simserver::DBGrowthTarget& target) {
  info.set_targetid(target.Id);
  info.set_progress(target.Progress);
  info.set_status(target.Status);
}

int32_t ViewGrowthGift(Play& play, const live::C2S_GrowthGiftData& request) {
  simserver::SGrowthGifts gifts = GrowthGifts(play.player);
  // Before the targets are read below, or the data would show stale progress.
  CatchUpGrowth(play.player, gifts);
  const simserver::DBGrowthGift* gift = gifts.Gift(request.giftid());
  if (!gift) return ErrorCode::ERR_GrowthGiftIdNotFound;
  live::S2C_GrowthGiftData data;
  data.set_giftid(gift->GiftId);
  data.set_status(gift->Status);
  for (const config::CfgGrowthTarget* row : gifts.TargetsOf(gift->GiftId)) {
    FillTarget(*data.add_targetinfo(), gifts.Target(row->Id));
  }
  play.player.Push(data);
  return kAnsweredByPush;
}

int32_t BuyGrowthGift(Play& play, const live::C2S_GrowthGiftBuy& request) {
  const simserver::DBGrowthGift* gift = GrowthGifts(play.player).Gift(request.giftid());
  if (!gift) return ErrorCode::ERR_GrowthGiftIdNotFound;
  // Bought once; the client keeps a second buy from being asked.
  if (gift->Status == simserver::kGrowthGiftBought) return kInvalidRequest;
  const int32_t payId = play.player.Tables().TbGrowthGift().Get(gift->GiftId).PayId;
  if (!play.player.Tables().TbPay().GetOrDefault(payId)) return ErrorCode::ERR_PayIdNotFound;
  return play.host.services.store.Place(play.player, PayKind::GrowthGift, payId, gift->GiftId);
}

void CreditGrowthGift(SRolePlayer& player, const simserver::DBPayOrder& order) {
  if (simserver::DBGrowthGift* gift = GrowthGifts(player).Gift(order.ProductId)) {
    gift->Status = simserver::kGrowthGiftBought;
  }
}

void CloseGrowthGift(SRolePlayer& player, const simserver::DBPayOrder& order) {
  live::S2C_GrowthGiftBuy push;
  push.set_giftid(order.ProductId);
  player.Push(push);
}

int32_t FailGrowthGift(SRolePlayer&, const simserver::DBPayOrder&) { return kPaymentDeclined; }

bool OwnsGrowthGift(SRolePlayer& player, const simserver::DBPayOrder& order) {
  const simserver::DBGrowthGift* gift = GrowthGifts(player).Gift(order.ProductId);
  // An unknown gift counts as owned as well: CreditGrowthGift would change nothing for it.
  return !gift || gift->Status == simserver::kGrowthGiftBought;
}

int32_t ClaimGrowthTarget(Play& play, const live::C2S_GrowthTargetGet& request, live::S2C_GrowthTargetGet& reply) {
  simserver::SGrowthGifts gifts = GrowthGifts(play.player);
  // Catching up first lets a chapter cleared earlier count for this very claim.
  CatchUpGrowth(play.player, gifts);
  // Claim decides whether the target may be paid; rewards are given only after it succeeds.
  if (const int32_t error = gifts.Claim(request.giftid(), request.targetid())) return error;
  Loot loot;
  loot.Add(play.player.Tables().TbGrowthTarget().Get(request.targetid()).Rewards);
  PayOut(play.player, loot);
  reply.set_giftid(request.giftid());
  // Read after Claim, so the reply carries the target as the claim left it.
  FillTarget(*reply.mutable_targetinfo(), gifts.Target(request.targetid()));
  return 0;
}

// Hears every progress event but acts on finished chapters alone. Each target that
// OnChapterCleared returns gets its own push, so a chapter that moves two targets sends two.
void OnGrowthProgress(SRolePlayer& player, const simserver::ProgressEvent& event) {
  const auto* cleared = std::get_if<simserver::progress::ChapterFinished>(&event);
  if (!cleared) return;
  simserver::SGrowthGifts gifts = GrowthGifts(player);
  for (const config::CfgGrowthTarget* row : gifts.OnChapterCleared(cleared->chapterId)) {
    live::S2C_GrowthTargetInfoUpdate push;
    push.set_giftid(row->GiftType);
    FillTarget(*push.mutable_targetinfo(), gifts.Target(row->Id));
    player.Push(push);
  }
}

}  // namespace

// The month cards and the growth gifts, bought through the sandbox store.
void AddGiftService(ServiceBook& services) {
  services.rules.Add(ViewGrowthGift);
  services.rules.Add(BuyGrowthGift);
  services.rules.Add(ClaimGrowthTarget);
  services.store.AddProduct(
      PayKind::GrowthGift,
      {.credit = CreditGrowthGift, .close = CloseGrowthGift, .fail = FailGrowthGift, .owned = OwnsGrowthGift});
  services.progress.Subscribe(OnGrowthProgress);
  services.rules.Add(ListMonthCards);
  services.rules.Add(BuyMonthCard);
  // No owned hook, unlike the growth gift: a card can be bought again, and CreditMonthCard then
  // works out a new end from the old one.
  services.store.AddProduct(PayKind::MonthCard,
                            {.credit = CreditMonthCard, .close = CloseMonthCard, .fail = FailMonthCard});
}

}  // namespace emberwick::localserver
