#include <algorithm>
#include <variant>

#include "config/generated/gifts.h"
#include "config/generated/payments.h"
#include "localserver/game_host.h"
#include "localserver/rules/rules.h"
#include "localserver/rules/sandbox_store.h"
#include "protocol/live/gifts.h"
#include "simserver/gifts/special_gift.h"
#include "simserver/pay/pay_recharge.h"

namespace emberwick::localserver {
namespace {

namespace special_gift = simserver::special_gift;

void FillInfo(SRolePlayer& player, const simserver::DBSpecialGift& gift, live::S2C_SpecialGiftInfo& info) {
  info.set_giftid(gift.GiftId);
  info.set_endtime(gift.EndTime);
  const config::CfgSpecialGiftPack* pack = special_gift::PackOf(player, gift.GiftId);
  if (!pack) return;
  info.set_pid(pack->PayId);
  for (const config::CfgNeedItem& reward : pack->Rewards) {
    live::ItemInfo& item = *info.add_itemlist();
    item.set_itemid(reward.Id);
    item.set_count(reward.Num);
    item.set_bind(reward.Bind);
  }
}

// New offers ride on whatever the server sends next: the reply or push of the request that made them due.
void PushNewOffers(SRolePlayer& player) {
  for (const simserver::DBSpecialGift& gift : special_gift::OfferDue(player)) {
    live::S2C_SpecialGiftAdd add;
    FillInfo(player, gift, *add.mutable_giftinfo());
    player.Push(std::move(add));
  }
}

int32_t ListGifts(Play& play, const live::C2S_SpecialGiftData&, live::S2C_SpecialGiftData& reply) {
  special_gift::OfferDue(play.player);
  for (const simserver::DBSpecialGift& gift : special_gift::Offered(play.player)) {
    FillInfo(play.player, gift, *reply.add_giftinfolist());
  }
  return ErrorCode::ERR_Success;
}

void AnswerBuy(SRolePlayer& player, int32_t giftId, int32_t error) {
  live::S2C_SpecialGiftBuy answer;
  answer.set_giftid(giftId);
  answer.set_error(error);
  player.Push(std::move(answer));
}

// The buy has no reply of its own: its answer is the buy push, and with it the withdrawal.
int32_t BuyGift(Play& play, const live::C2S_SpecialGiftBuy& request) {
  const int32_t giftId = request.giftid();
  if (const int32_t error = special_gift::CheckBuy(play.player, giftId)) {
    AnswerBuy(play.player, giftId, error);
    return kAnsweredByPush;
  }
  const int32_t payId = special_gift::PackOf(play.player, giftId)->PayId;
  if (!play.player.Tables().TbPay().GetOrDefault(payId)) {
    AnswerBuy(play.player, giftId, ErrorCode::ERR_PayIdNotFound);
    return kAnsweredByPush;
  }
  play.host.services.store.Place(play.player, PayKind::SpecialGift, payId, giftId);
  return kAnsweredByPush;
}

void CreditGift(SRolePlayer& player, const simserver::DBPayOrder& order) {
  special_gift::Settle(player, order.ProductId);
}

// The buy before the withdrawal: the client shows the popup only for a gift that it still holds.
void CloseGift(SRolePlayer& player, const simserver::DBPayOrder& order) {
  AnswerBuy(player, order.ProductId, ErrorCode::ERR_Success);
  live::S2C_SpecialGiftRemove remove;
  remove.set_giftid(order.ProductId);
  player.Push(std::move(remove));
}

int32_t FailGift(SRolePlayer& player, const simserver::DBPayOrder& order) {
  AnswerBuy(player, order.ProductId, kPaymentDeclined);
  return kAnsweredByPush;
}

// Bought, or never offered.
bool OwnsGift(SRolePlayer& player, const simserver::DBPayOrder& order) {
  const std::vector<simserver::DBSpecialGift>& offers = simserver::SpecialGifts(player);
  const auto offer = std::ranges::find(offers, order.ProductId, &simserver::DBSpecialGift::GiftId);
  return offer == offers.end() || offer->Bought;
}

}  // namespace

// Special gifts: offered when their targets first hold, bought through the sandbox store.
void AddSpecialGiftService(ServiceBook& services) {
  services.rules.Add(ListGifts);
  services.rules.Add(BuyGift);
  services.store.AddProduct(PayKind::SpecialGift,
                            {.credit = CreditGift, .close = CloseGift, .fail = FailGift, .owned = OwnsGift});
  // The first entry of a day is reported while the role enters, before the client asks for its list: the list carries
  // what is due then.
  services.progress.Subscribe([](SRolePlayer& player, const simserver::ProgressEvent& event) {
    if (!std::holds_alternative<simserver::progress::LoginDay>(event)) PushNewOffers(player);
  });
}

}  // namespace emberwick::localserver
