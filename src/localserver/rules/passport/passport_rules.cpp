/*
 * Serves the passports: it shows them, takes orders for them and pays their level rewards. A
 * purchase runs in two stages, since BuyPassport only places an order with the store, and the
 * callbacks given to AddProduct handle the crediting, closing, failure and ownership of that
 * order. Purchase and level rewards both go through a Loot that is given first and then shown.
 */
#include <vector>

#include "localserver/game_host.h"
#include "localserver/rules/loot.h"
#include "localserver/rules/rules.h"
#include "protocol/live/passport.h"
#include "simserver/passport/passport_board.h"
#include "simserver/pay/pay_recharge.h"

namespace emberwick::localserver {
namespace {

using simserver::passport::SPassport;

// A refused buy says only why.
void PushBuy(SRolePlayer& player, int32_t passportId, int32_t error) {
  live::S2C_PassportBuy push;
  if (error != 0) {
    push.set_error(error);
  } else {
    push.set_id(passportId);
  }
  player.Push(std::move(push));
}

// The client asks once it is unlocked; the answer is the whole data, as at entry.
int32_t ViewPassports(Play& play, const live::C2S_GetPassportData&) {
  play.player.Push(SPassport(play.player).AllData());
  return kAnsweredByPush;
}

int32_t BuyPassport(Play& play, const live::C2S_PassportBuy& request) {
  const int32_t passportId = request.id();
  int32_t error = SPassport(play.player).CheckBuy(passportId);
  if (error == 0) {
    // The row is used without a null check, so this must stay behind a successful CheckBuy.
    const config::CfgPassportBase& row = *play.player.Tables().TbPassportBase().GetOrDefault(passportId);
    error = play.host.services.store.Place(play.player, PayKind::Passport, row.Payid, passportId);
  }
  // Only a refusal is pushed here. When the order is placed, the push with the passport's id is
  // left to ClosePassport.
  if (error != 0) PushBuy(play.player, passportId, error);
  return kAnsweredByPush;
}

int32_t ClaimLevels(Play& play, const live::C2S_GetPassportReward& request, live::S2C_GetPassportReward& reply) {
  std::vector<int32_t> levelIds;
  for (const live::C2S_PassportRewardInfo& entry : request.rewardids()) levelIds.push_back(entry.id());
  SPassport::Claim claim = SPassport(play.player).ClaimLevels(request.id(), levelIds);
  // A refused claim returns before any loot is built, so nothing is paid or listed.
  if (claim.error != 0) return claim.error;
  Loot loot;
  loot.Add(claim.rewards);
  loot.GiveTo(play.player);
  loot.PushPopup(play.player);
  // The entries are moved out of the local claim, which is not read again afterwards.
  for (live::S2C_PassportRewardInfo& entry : claim.claimed) *reply.add_rewardlist() = std::move(entry);
  reply.set_passportid(request.id());
  return ErrorCode::ERR_Success;
}

// The purchase's own rewards come with their popup.
void CreditPassport(SRolePlayer& player, const simserver::DBPayOrder& order) {
  // MarkBought comes first and decides the payment: when it returns false, no rewards are given
  // and no popup is shown.
  if (!SPassport(player).MarkBought(order.ProductId)) return;
  Loot loot;
  loot.Add(player.Tables().TbPassportBase().GetOrDefault(order.ProductId)->Rewards);
  loot.GiveTo(player);
  loot.PushPopup(player);
}

void ClosePassport(SRolePlayer& player, const simserver::DBPayOrder& order) { PushBuy(player, order.ProductId, 0); }

int32_t FailPassport(SRolePlayer&, const simserver::DBPayOrder&) { return kPaymentDeclined; }

bool OwnsPassport(SRolePlayer& player, const simserver::DBPayOrder& order) {
  return SPassport(player).IsBought(order.ProductId);
}

void EnterPassport(SRolePlayer& player) {
  SPassport passport(player);
  // Renewal must come before the push, or the client would be sent the data from before it.
  passport.Renew();
  player.Push(passport.AllData());
}

}  // namespace

// Seasons renew at entry, which pushes the whole data; points are pushed whenever their counter moves.
void AddPassportService(ServiceBook& services) {
  services.After({AddRoleService});
  services.rules.Add(ViewPassports);
  services.rules.Add(BuyPassport);
  services.rules.Add(ClaimLevels);
  services.store.AddProduct(
      PayKind::Passport,
      {.credit = CreditPassport, .close = ClosePassport, .fail = FailPassport, .owned = OwnsPassport});
  services.entry.push_back(EnterPassport);
}

}  // namespace emberwick::localserver
