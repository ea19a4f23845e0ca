/*
 * Sells diamond packs through the store. BuyPack checks the pack and places an order, CreditPack
 * hands the credited order to RechargePayBuy, and ClosePack pushes a newly built list. ListPacks
 * pushes the same kind of list on request, so both take it from BuildPackList.
 */
#include "config/generated/payments.h"
#include "config/generated/shops.h"
#include "localserver/game_host.h"
#include "localserver/rules/rules.h"
#include "localserver/rules/sandbox_store.h"
#include "protocol/live/shops.h"
#include "simserver/pay/pay_recharge.h"

namespace emberwick::localserver {
namespace {

live::S2C_GetDiamonShopList BuildPackList(const SRolePlayer& player) {
  live::S2C_GetDiamonShopList list;
  for (const simserver::RechargeItemInfo& info : simserver::BuildMessageData(player)) {
    live::S2C_DiamonShopItemInfo& entry = *list.add_itemdata();
    entry.set_id(info.Id);
    entry.set_isfirstpay(info.isFirstPay);
  }
  return list;
}

int32_t ListPacks(Play& play, const live::C2S_GetDiamonShopList&) {
  play.player.Push(BuildPackList(play.player));
  return kAnsweredByPush;
}

int32_t BuyPack(Play& play, const live::C2S_DiamondShopBuy& request) {
  const config::CfgDiamondShop* pack = play.player.Tables().TbDiamondShop().GetOrDefault(request.itemid());
  // The two lookups fail with different errors: an unknown pack is told apart from a pack whose
  // PayId has no payment row. Both are settled before the store is asked for an order.
  if (!pack) return ErrorCode::ERR_DiamondItemIdNotFound;
  if (!play.player.Tables().TbPay().GetOrDefault(pack->PayId)) return ErrorCode::ERR_PayIdNotFound;
  // The pack's id goes along as the product, and CreditPack reads it back from order.ProductId.
  return play.host.services.store.Place(play.player, PayKind::DiamondPack, pack->PayId, pack->Id);
}

void CreditPack(SRolePlayer& player, const simserver::DBPayOrder& order) {
  simserver::RechargePayBuy(player, order.ProductId);
}

// The fresh list carries the spent first-purchase bonus.
void ClosePack(SRolePlayer& player, const simserver::DBPayOrder&) { player.Push(BuildPackList(player)); }

int32_t FailPack(SRolePlayer&, const simserver::DBPayOrder&) { return kPaymentDeclined; }

}  // namespace

// Gem packs, bought through the sandbox store, and the role's monthly recharge total.
void AddPayService(ServiceBook& services) {
  services.After({AddRoleService});
  services.rules.Add(ListPacks);
  services.rules.Add(BuyPack);
  // No owned callback is set for packs, unlike for passports.
  services.store.AddProduct(PayKind::DiamondPack, {.credit = CreditPack, .close = ClosePack, .fail = FailPack});
  services.entry.push_back(PushRechargeCount);
}

}  // namespace emberwick::localserver
