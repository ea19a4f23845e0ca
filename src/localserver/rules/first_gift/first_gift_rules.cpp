#include "config/generated/gifts.h"
#include "config/generated/payments.h"
#include "localserver/game_host.h"
#include "localserver/rules/rules.h"
#include "localserver/rules/sandbox_store.h"
#include "protocol/live/gifts.h"
#include "simserver/gifts/first_gift.h"
#include "simserver/pay/pay_recharge.h"

namespace emberwick::localserver {
namespace {

namespace first_gift = simserver::first_gift;

void PushOffer(SRolePlayer& player) {
  live::S2C_GetFirstGiftData data;
  data.set_giftid(first_gift::CurrentId(player));
  player.Push(std::move(data));
}

int32_t GetOffer(Play& play, const live::C2S_GetFirstGiftData&) {
  PushOffer(play.player);
  return kAnsweredByPush;
}

int32_t BuyGift(Play& play, const live::C2S_FirstGift_Buy& request) {
  if (const int32_t error = first_gift::CheckBuy(play.player, request.giftid())) return error;
  const int32_t payId = first_gift::Current(play.player)->Payid;
  if (!play.player.Tables().TbPay().GetOrDefault(payId)) return ErrorCode::ERR_PayIdNotFound;
  const int32_t error = play.host.services.store.Place(play.player, PayKind::FirstGift, payId, request.giftid());
  // A settled order has answered with its own pushes; a held one answers when the store does.
  return error != 0 ? error : kAnsweredByPush;
}

void CreditGift(SRolePlayer& player, const simserver::DBPayOrder& order) {
  first_gift::Settle(player, order.ProductId);
}

// The buy's answer first, so that the popup shows the gift bought; then the next offer, or none.
void CloseGift(SRolePlayer& player, const simserver::DBPayOrder&) {
  player.Push(live::S2C_FirstGift_Buy{});
  PushOffer(player);
}

int32_t FailGift(SRolePlayer& player, const simserver::DBPayOrder&) {
  // A held order that the store declines later has no request left to answer.
  live::S2C_FirstGift_Buy answer;
  answer.set_error(kPaymentDeclined);
  player.Push(std::move(answer));
  return kAnsweredByPush;
}

// Only the gift on offer can be had: those before it are bought, and those after wait for it.
bool OwnsGift(SRolePlayer& player, const simserver::DBPayOrder& order) {
  return first_gift::CurrentId(player) != order.ProductId;
}

}  // namespace

// The chain of first gifts, bought through the sandbox store.
void AddFirstGiftService(ServiceBook& services) {
  services.rules.Add(GetOffer);
  services.rules.Add(BuyGift);
  services.store.AddProduct(PayKind::FirstGift,
                            {.credit = CreditGift, .close = CloseGift, .fail = FailGift, .owned = OwnsGift});
}

}  // namespace emberwick::localserver
