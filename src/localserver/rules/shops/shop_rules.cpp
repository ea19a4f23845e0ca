/*
 * Sells shop rows from offers drawn for each role, which last until the next local midnight. The
 * rules all begin with CurrentShop, which renews a lapsed shop, so none works on an earlier day's
 * offers or counts. Showing and refreshing answer with a push of the whole list, while a buy
 * replies with the one item.
 */
#include <algorithm>

#include "localserver/rules/rules.h"
#include "protocol/live/shops.h"
#include "simserver/shops/daily_limit_shop.h"

namespace emberwick::localserver {
namespace {

using simserver::DBDailyShopData;

constexpr int64_t kDayMilliseconds = int64_t{24} * 3600 * 1000;

int64_t NowMilliseconds(const SRolePlayer& player) { return player.Context().clock.UtcMilliseconds(); }

// The next midnight of the server's zone, in milliseconds since 1970, UTC.
int64_t NextMidnight(const SRolePlayer& player) {
  const Clock& clock = player.Context().clock;
  const int64_t offset = int64_t{clock.UtcOffsetSeconds()} * 1000;
  const int64_t local = clock.UtcMilliseconds() + offset;
  // Division rounds toward zero, so times before 1970 are shifted to round down: a local time of
  // -1 gives day -1, not 0.
  const int64_t day = local >= 0 ? local / kDayMilliseconds : (local - kDayMilliseconds + 1) / kDayMilliseconds;
  // At 60,000,000 with an offset of 8 hours (28,800,000), local time is 88,800,000, which is day
  // 1; its end is 172,800,000 local, or 144,000,000 in UTC.
  return (day + 1) * kDayMilliseconds - offset;
}

// Replaces the offers alone; the counts and the end time are left to the caller.
void DrawOffers(SRolePlayer& player, DBDailyShopData& shop) {
  std::vector<simserver::SDailyLimitItem> groups = simserver::BuildDailyGroups(player.Tables().TbGlobalShop());
  shop.Offers = simserver::DrawDailyOffers(groups, player.Context().random);
}

// Once the offers have lapsed, the day starts anew: new offers, nothing bought.
DBDailyShopData& CurrentShop(SRolePlayer& player) {
  DBDailyShopData& shop = simserver::DailyShopData(player);
  // The very millisecond of EndTime belongs to the new day already.
  if (NowMilliseconds(player) >= shop.EndTime) {
    DrawOffers(player, shop);
    shop.Counts.clear();
    shop.EndTime = NextMidnight(player);
  }
  return shop;
}

// Counted by row and not by offer, so that a free refresh cannot sell a row beyond its daily limit.
int32_t& BoughtToday(DBDailyShopData& shop, int32_t shopId) {
  auto count = std::ranges::find(shop.Counts, shopId, &simserver::DBDailyShopCount::ShopId);
  // A row asked for the first time gets an entry of 0, so merely showing an offer adds one. Adding
  // can move the other entries: don't keep a returned reference while asking for a row that may be
  // new.
  if (count == shop.Counts.end()) count = shop.Counts.insert(shop.Counts.end(), {.ShopId = shopId, .BuyCount = 0});
  return count->BuyCount;
}

void FillItem(DBDailyShopData& shop, int32_t shopId, live::S2C_ShopItemData& item) {
  item.set_id(shopId);
  item.set_itemid(shopId);
  item.set_buycount(BoughtToday(shop, shopId));
}

void PushOffers(SRolePlayer& player, DBDailyShopData& shop) {
  live::S2C_DailyLimitShopData data;
  for (const int32_t shopId : shop.Offers) FillItem(shop, shopId, *data.add_itemdata());
  data.set_endtime(shop.EndTime);
  player.Push(std::move(data));
}

int32_t ShowOffers(Play& play, const live::C2S_DailyLimitShopData&) {
  PushOffers(play.player, CurrentShop(play.player));
  return kAnsweredByPush;
}

int32_t RefreshOffers(Play& play, const live::C2S_DailyLimitShopRefresh&) {
  // Clears a lapsed day's counts before the new draw. Within a day they stay: a row bought twice
  // and drawn again still shows 2.
  DBDailyShopData& shop = CurrentShop(play.player);
  DrawOffers(play.player, shop);
  PushOffers(play.player, shop);
  return kAnsweredByPush;
}

int32_t BuyOffer(Play& play, const live::C2S_DailyLimitShopBuyItem& request, live::S2C_DailyLimitShopBuyItem& reply) {
  SRolePlayer& player = play.player;
  DBDailyShopData& shop = CurrentShop(player);
  const int32_t shopId = request.id();
  const config::CfgGlobalShop* row = player.Tables().TbGlobalShop().GetOrDefault(shopId);
  // The row must be among the role's present offers, not merely in the table.
  if (!row || std::ranges::find(shop.Offers, shopId) == shop.Offers.end()) return kInvalidRequest;
  int32_t& bought = BoughtToday(shop, shopId);
  // With a limit of 3, the third buy passes at a count of 2 and the fourth is refused. A limit of
  // 0 or less sets no bound.
  if (row->PurchaseTimesDaily > 0 && bought >= row->PurchaseTimesDaily) return kInvalidRequest;
  // The last check before the sale, after which nothing is refused any more.
  if (const int32_t error = simserver::CheckDailyPrice(player, *row)) return error;

  simserver::SellDailyRow(player, *row);
  // Raised before the reply is filled, so that the client gets the new count.
  ++bought;
  FillItem(shop, shopId, *reply.mutable_itemdata());
  return ErrorCode::ERR_Success;
}

}  // namespace

// The daily-limit shop, with offers and counts kept for each role until the next midnight.
void AddShopService(ServiceBook& services) {
  services.rules.Add(ShowOffers);
  services.rules.Add(RefreshOffers);
  services.rules.Add(BuyOffer);
}

}  // namespace emberwick::localserver
