// The cherish chain as the client keeps it: locks, dots, the buy checks and the server's answers.
#include "features/gifts/cherish/cherish_gift_manager.h"
#include "features/gifts/gift_tables_test.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "protocol/live/gifts.h"

namespace emberwick::gifts {
namespace {

using framework::Localize;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int32_t kA = 1, kB = 2, kC = 3, kOrphan = 4;

// Runs the manager on a small table of its own and plays the server by pushing messages to its
// handlers, so a test decides which answers come and in what order.
class CherishGiftTest : public GiftTablesTest {
 protected:
  CherishGiftTest() {
    std::vector<config::CfgCherishGift> rows;
    // A chain: kA is free and open, kB is free but needs kA, and kC costs pay id 2401 and needs
    // kB. kOrphan needs gift 99, which has no row.
    for (const auto& [id, preId, payId] : {std::tuple{kA, 0, 0}, {kB, kA, 0}, {kC, kB, 2401}, {kOrphan, 99, 0}}) {
      config::CfgCherishGift& row = rows.emplace_back();
      row.Id = id;
      row.PreId = preId;
      row.PayId = payId;
    }
    Tables().Set(config::TbCherishGift(std::move(rows)));
    RegisterCherishGiftPushHandlers(handlers);
    // Comes after the table is set, so that the manager starts on these rows.
    Gifts().Init();
    framework::GameEventController::Instance().AddEvent(framework::EGameEventEnum::CherishGiftUpdate,
                                                        {this, [this](int32_t id) { updated.push_back(id); }});
  }
  // The manager is a singleton and outlives the fixture, so each test has to dispose of what it
  // set up.
  ~CherishGiftTest() override { Gifts().Dispose(); }

  // Every gift with status 0 and the server's pay id of each, the first listed twice.
  void PushList(std::initializer_list<std::pair<int32_t, int32_t>> gifts) {
    live::S2C_CherishGiftData data;
    for (const auto& [id, payId] : gifts) {
      live::S2C_CherishGiftInfo& info = *data.add_giftinfos();
      info.set_cfgid(id);
      info.set_payid(payId);
    }
    Push(data);
  }
  // An error of 0 stands for a purchase that went through; any other value is a refusal.
  void PushBought(int32_t id, int32_t error = 0) {
    live::S2C_BuyCherishGift push;
    push.set_cfgid(id);
    push.set_error(error);
    Push(push);
  }
  static CherishGiftManager& Gifts() { return CherishGiftManager::Instance(); }
  static int32_t GiftDot(int32_t id) { return Dot(CherishGiftManager::RedDotName(id)); }

  std::vector<int32_t> updated;
};

TEST_F(CherishGiftTest, TakingAFreeGiftUnlocksTheNextAndMovesTheDot) {
  PushList({{kA, 0}, {kB, 0}, {kC, 2401}, {kA, 7}});
  ASSERT_EQ(Gifts().GetInfos().size(), 3u) << "the second entry of a gift is skipped";
  // The first entry wins: the later one for kA, with pay id 7, did not overwrite the 0.
  EXPECT_EQ(Gifts().GetInfo(kA)->PayId, 0);
  EXPECT_FALSE(Gifts().IsLock(kA));
  EXPECT_TRUE(Gifts().IsLock(kB));
  EXPECT_TRUE(Gifts().IsLock(kC));
  EXPECT_EQ(GiftDot(kA), 1);
  EXPECT_EQ(GiftDot(kB), 0);

  PushBought(kA);
  EXPECT_TRUE(Gifts().GetInfo(kA)->AlreadyBuy());
  EXPECT_EQ(GiftDot(kA), 0);
  EXPECT_FALSE(Gifts().IsLock(kB));
  EXPECT_EQ(GiftDot(kB), 1);
  // A lock looks at the purchase of the gift directly before. Buying kA opens kB, but kC waits for
  // kB itself.
  EXPECT_TRUE(Gifts().IsLock(kC));
  PushBought(kB);
  EXPECT_FALSE(Gifts().IsLock(kC));
  EXPECT_EQ(GiftDot(kC), 0) << "a paid gift never carries a dot";
  // The event names the gift that was bought, once for each purchase, and not the one that it
  // unlocked.
  EXPECT_THAT(updated, ElementsAre(kA, kB));
}

TEST_F(CherishGiftTest, TheDotFollowsTheRowsPriceAndAMissingPreviousGiftLocksForGood) {
  // The server sells kC for nothing, but the row's price holds for the dot; kOrphan's previous gift is not listed.
  PushList({{kA, 0}, {kB, 0}, {kC, 0}, {kOrphan, 0}});
  PushBought(kA);
  PushBought(kB);
  EXPECT_FALSE(Gifts().GetInfo(kC)->IsFree());
  // With kB bought, kC is no longer locked, so only its row's pay id of 2401 is left to keep the
  // dot out.
  EXPECT_EQ(GiftDot(kC), 0);
  EXPECT_TRUE(Gifts().IsLock(kOrphan));
  EXPECT_EQ(GiftDot(kOrphan), 0);
}

TEST_F(CherishGiftTest, RefusedBuysShowTheirToastAndChangeNothing) {
  PushList({{kA, 0}, {kB, 0}});
  // kB is locked while kA is not bought, and 404 has no row. Both toasts are there without any
  // push, so the client's own checks give them.
  Gifts().RequestBuyGift(kB);
  Gifts().RequestBuyGift(404);
  EXPECT_THAT(TakeTips(), ElementsAre(Localize("ui_cherish_lock"), Localize("ui_cherish_not_found_cfg")));
  PushBought(kA);
  Gifts().RequestBuyGift(kA);
  EXPECT_THAT(TakeTips(), ElementsAre(Localize("ui_cherish_already_tip")));

  // An error push carries no gift, and an unknown code shows nothing.
  for (const int32_t error : {200560, 200561, 200562, 200563, 1}) PushBought(0, error);
  EXPECT_THAT(TakeTips(), ElementsAre(Localize("ui_cherish_already_tip"), Localize("ui_cherish_not_found_cfg"),
                                      Localize("ui_cherish_lock"), Localize("ui_cherish_invalid_time")));
  EXPECT_FALSE(Gifts().GetInfo(kB)->AlreadyBuy());
  // Only the real purchase of kA raised the event; the five error pushes raised none.
  EXPECT_THAT(updated, ElementsAre(kA));
}

TEST_F(CherishGiftTest, AnEmptyListIsIgnoredAndLogoutEmptiesTheManager) {
  PushList({{kA, 0}});
  PushList({});
  // The gift from the first push is still there, so an empty list cannot be used to clear the
  // manager. ClearData does that.
  EXPECT_EQ(Gifts().GetInfos().size(), 1u);
  Gifts().ClearData();
  EXPECT_THAT(Gifts().GetInfos(), IsEmpty());
  EXPECT_FALSE(Gifts().GetInfo(kA));
}

}  // namespace
}  // namespace emberwick::gifts
