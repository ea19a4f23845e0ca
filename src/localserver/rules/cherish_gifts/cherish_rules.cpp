/*
 * Sells cherish gifts and reports each outcome as a push, so BuyGift returns kAnsweredByPush on
 * every path. A free gift is granted and confirmed within the request. A paid one only places an
 * order with the store, and the callbacks registered for its product kind grant the gift and push
 * the confirmation. Both ways pay through Grant, which relies on the taken mark to pay once.
 */
#include "localserver/game_host.h"
#include "localserver/rules/loot.h"
#include "localserver/rules/rules.h"
#include "protocol/live/gifts.h"
#include "simserver/gifts/cherish_gifts.h"
#include "simserver/pay/pay_recharge.h"

namespace emberwick::localserver {
namespace {

using simserver::gifts::SCherishGifts;

// A refused buy says only why.
void PushBuy(SRolePlayer& player, int32_t cfgId, int32_t error) {
  live::S2C_BuyCherishGift push;
  if (error != 0) {
    push.set_error(error);
  } else {
    push.set_cfgid(cfgId);
  }
  player.Push(std::move(push));
}

// Marks the gift taken and pays its rewards with their popup; nothing when it was taken already.
void Grant(SRolePlayer& player, int32_t cfgId) {
  const config::CfgCherishGift* row = SCherishGifts(player).Take(cfgId);
  if (!row) return;
  Loot loot;
  loot.Add(row->Rewards);
  loot.GiveTo(player);
  loot.PushPopup(player);
}

int32_t BuyGift(Play& play, const live::C2S_BuyCherishGift& request) {
  const int32_t cfgId = request.cfgid();
  if (const int32_t error = SCherishGifts(play.player).CheckTake(cfgId)) {
    PushBuy(play.player, cfgId, error);
    return kAnsweredByPush;
  }
  // The dereference relies on CheckTake having refused an id without a row.
  const config::CfgCherishGift& row = *play.player.Tables().TbCherishGift().GetOrDefault(cfgId);
  if (row.PayId <= 0) {
    Grant(play.player, cfgId);
    PushBuy(play.player, cfgId, 0);
    return kAnsweredByPush;
  }
  // Zero means that the order was placed; nothing is pushed then, as the confirmation comes from
  // CloseGift.
  if (const int32_t error = play.host.services.store.Place(play.player, PayKind::CherishGift, row.PayId, cfgId)) {
    PushBuy(play.player, cfgId, error);
  }
  return kAnsweredByPush;
}

// ProductId holds the gift's id, which BuyGift passed to the store as the last argument. Crediting
// the same gift again pays nothing, because Grant stops at a taken one.
void CreditGift(SRolePlayer& player, const simserver::DBPayOrder& order) { Grant(player, order.ProductId); }

void CloseGift(SRolePlayer& player, const simserver::DBPayOrder& order) { PushBuy(player, order.ProductId, 0); }

int32_t FailGift(SRolePlayer&, const simserver::DBPayOrder&) { return kPaymentDeclined; }

// Reads the same taken mark that Grant sets, so a gift counts as owned once it was credited or
// taken free.
bool OwnsGift(SRolePlayer& player, const simserver::DBPayOrder& order) {
  return SCherishGifts(player).IsTaken(order.ProductId);
}

void EnterCherishGifts(SRolePlayer& player) { player.Push(SCherishGifts(player).AllData()); }

}  // namespace

// The list goes out at entry, unasked; free gifts are taken at once, paid ones through the sandbox store.
void AddCherishGiftService(ServiceBook& services) {
  services.After({AddRoleService});
  services.rules.Add(BuyGift);
  services.store.AddProduct(PayKind::CherishGift,
                            {.credit = CreditGift, .close = CloseGift, .fail = FailGift, .owned = OwnsGift});
  services.entry.push_back(EnterCherishGifts);
}

}  // namespace emberwick::localserver
