/*
 * Checks the role's gift state both on bare data objects fed with plain numbers and inside a whole
 * game run. The GiftsTest fixture prepares a role, boots, logs in and steps the run before a test
 * body starts. Its tests then hand server messages straight to the role's managers and read back
 * the stored data or count the events raised. The panel tests go through UIMgr and step the run
 * after showing or hiding a panel, before they read what is on screen.
 */
#include <gmock/gmock.h>

#include "drive/game_run.h"
#include "engine/base/clock.h"
#include "features/gifts/gift_pages.h"
#include "features/gifts/growth/growth_gift_manager.h"
#include "features/gifts/month_card/month_card_manager.h"
#include "features/gifts/passport/passport_achievement_mgr.h"
#include "features/gifts/ui/ui_ri_chang_panel.h"
#include "framework/core/events/event_controller.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "protocol/live/gifts.h"

namespace emberwick::gifts {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::UIMgr;
using testing::ElementsAre;

constexpr int64_t kDay = 86'400 * Clock::kTicksPerSecond;
// A whole number of days past the Unix epoch, in clock ticks, so that the cases below never depend
// on the time at which the test runs.
constexpr int64_t kNow = Clock::kUnixEpochTicks + 20'000 * kDay;

TEST(MonthCardDataTest, DaysLeftAreWholeDaysTruncated) {
  struct Case {
    int64_t end;
    bool isActive;
    int32_t leftDays;
  };
  // The end itself still counts as active, and a millisecond past it does not. Both give 0 days,
  // since a tiny negative remainder truncates to 0 and not to -1, so the day count alone cannot
  // tell a last day from a lapsed card. An end of 0 is not clamped and comes out far below zero.
  const Case cases[] = {
      {kNow + 30 * kDay - Clock::kTicksPerMillisecond, true, 29},  // bought for 30 days a moment ago
      {kNow + 29 * kDay + 23 * 3600 * Clock::kTicksPerSecond, true, 29},
      {kNow + kDay / 2, true, 0},  // its last day
      {kNow, true, 0},
      {kNow - Clock::kTicksPerMillisecond, false, 0},
      {0, false, static_cast<int32_t>(-kNow / kDay)},  // never bought
  };
  for (const Case& c : cases) {
    MonthCardData card;
    card.SetEndTime(c.end);
    EXPECT_EQ(card.IsActivate(kNow), c.isActive) << c.end;
    EXPECT_EQ(card.LeftDays(kNow), c.leftDays) << c.end;
  }
}

TEST(GrowthTargetConditionTest, AChapterOnceReachedStaysReachedWhileItsCountFollowsTheServer) {
  GrowthTargetChapterCondition condition;
  condition.Init({3});
  EXPECT_EQ(condition.TargetCount(), 1);
  EXPECT_EQ(condition.GetProgress(), 0);
  condition.SetProgress(2);
  EXPECT_TRUE(condition.Check());
  // Going back to 0 tells the two apart: Check keeps its earlier success, while CurrentCount falls
  // to the number last set.
  condition.SetProgress(0);
  EXPECT_TRUE(condition.Check());
  EXPECT_EQ(condition.CurrentCount(), 0);
  // One out of a target of one reads as 100, so progress is on a scale of a hundred and not a
  // count.
  condition.SetProgress(1);
  EXPECT_EQ(condition.GetProgress(), 100);
}

class GiftsTest : public testing::Test, public Object {
 protected:
  // The role has to be prepared before the boot and the login that use it. The ten steps give the
  // login time to finish before a test reads the role's managers.
  GiftsTest() {
    run.PrepareRole("veteran", {.name = "Ashby", .pastGuides = true});
    run.Boot();
    run.LogIn("veteran");
    run.Step(10);
  }

  // Ids come out in stored order, unsorted, so a comparison also checks the order. The gift must
  // exist, as the pointer is not tested.
  static std::vector<int32_t> TargetIds(int32_t giftId) {
    std::vector<int32_t> ids;
    for (const auto& target : RoleGrowthGifts().GetGrowthGiftData(giftId)->GetGrowthTargetDataList()) {
      ids.push_back(target->Id);
    }
    return ids;
  }

  drive::GameRun run;
};

TEST_F(GiftsTest, GrowthGiftsHoldTheirTargetsInTableOrder) {
  EXPECT_THAT(TargetIds(1), ElementsAre(101, 102, 103));
  EXPECT_THAT(TargetIds(2), ElementsAre(201, 202));
  EXPECT_EQ(RoleGrowthGifts().GetGrowthGiftData(1)->GetGrowthTarget(102)->TargetCount(), 1);
}

TEST_F(GiftsTest, GrowthPushesTakeWhatTheyNameAndAFailedBuyChangesNothing) {
  int32_t updates = 0;
  GameEventController::Instance().AddEvent(EGameEventEnum::GrowthGiftDataUpdate,
                                           {this, [&updates](int32_t) { ++updates; }});
  live::S2C_GrowthGiftData data;
  data.set_giftid(1);
  data.set_status(1);
  auto& info = *data.add_targetinfo();
  info.set_targetid(101);
  info.set_progress(1);
  data.add_targetinfo()->set_targetid(999);  // no such target: skipped
  RoleGrowthGifts().OnGiftData(data);
  // Held as a reference through ClearData further down, which therefore has to reset this gift in
  // place and not replace it.
  const GrowthGiftData& gift = *RoleGrowthGifts().GetGrowthGiftData(1);
  EXPECT_EQ(gift.GiftStatus(), 1);
  EXPECT_EQ(gift.GetGrowthTarget(101)->CurrentCount, 1);
  // A gift without a record is still told.
  data.set_giftid(77);
  // Gift 77 has no data of its own, yet the event is raised for it, which makes the second of the
  // two updates.
  RoleGrowthGifts().OnGiftData(data);
  EXPECT_EQ(updates, 2);

  live::S2C_GrowthGiftBuy refused;
  refused.set_giftid(2);
  refused.set_error(200004);
  // The refusal names a real gift, so only its error keeps the status at 0.
  RoleGrowthGifts().OnGiftBuy(refused);
  EXPECT_EQ(RoleGrowthGifts().GetGrowthGiftData(2)->GiftStatus(), 0);
  // A logout forgets all of it.
  RoleGrowthGifts().ClearData();
  EXPECT_EQ(gift.GiftStatus(), 0);
  EXPECT_EQ(gift.GetGrowthTarget(101)->CurrentCount, 0);
}

TEST_F(GiftsTest, MonthCardPushesUpdateKnownCardsAndAnEmptyOneRaisesNothing) {
  int32_t updates = 0;
  GameEventController::Instance().AddEvent(EGameEventEnum::MonthCardInfoUpdate, {this, [&updates] { ++updates; }});
  RoleMonthCards().ApplyCardList({});
  RoleMonthCards().ApplyBuy(nullptr);
  EXPECT_EQ(updates, 0);
  live::MonthCardInfo card;
  card.set_id(2);
  card.set_endtime(kNow);
  RoleMonthCards().ApplyCardList({&card});
  EXPECT_EQ(RoleMonthCards().GetMonthCardData(2)->EndTime, kNow);
  card.set_id(9);  // no row: a card of its own, at the end
  RoleMonthCards().ApplyCardList({&card});
  // Two cards come from the table and card 9 is added behind them. With no row to read, its PayId
  // stays 0.
  ASSERT_EQ(RoleMonthCards().GetMonthCardList().size(), 3u);
  EXPECT_EQ(RoleMonthCards().GetMonthCardList().back()->PayId(), 0);
  EXPECT_EQ(updates, 2);
  RoleMonthCards().ClearData();
  // The card is still found after the clearing; only its end time has gone back to 0.
  EXPECT_EQ(RoleMonthCards().GetMonthCardData(2)->EndTime, 0);
}

TEST_F(GiftsTest, TheHostOpensTheAskedTabAndComesBackOnTheFirst) {
  UIMgr& panels = UIMgr::Instance();
  panels.ShowPanel<UIRiChangPanel>(RiChangPanelParams(kMonthCardTab));
  run.Step(10);
  // The same view is read again after the panel has been hidden and shown, so hiding must not
  // dispose of it.
  UIRiChangPanelView& view = panels.FindPanel<UIRiChangPanel>()->View();
  EXPECT_EQ(view.SelectedTab(), kMonthCardTab);
  EXPECT_TRUE(view.Page(kMonthCardTab)->IsShow());
  // The role's passport is open, and its tab with it.
  ASSERT_TRUE(IsPassportOpen(kHostPassportId));
  view.SelectSubPanel(kPassportTab);
  EXPECT_EQ(view.SelectedTab(), kPassportTab);
  // Closed, its tab falls back on the first.
  PassportAchievementMgr::Instance().ClearData();
  view.SelectSubPanel(kPassportTab);
  EXPECT_EQ(view.SelectedTab(), kCherishGiftTab);
  EXPECT_FALSE(view.Page(kMonthCardTab)->IsShow());
  // Out of range: nothing changes.
  view.SelectSubPanel(7);
  EXPECT_EQ(view.SelectedTab(), kCherishGiftTab);
  view.SelectSubPanel(kGrowthGiftTab);
  run.Step(5);
  // Kept to compare with the page after leaving the tab and returning: the same pointer means that
  // the page was reused and not built again.
  framework::UIPanelView* growth = view.Page(kGrowthGiftTab);
  view.SelectSubPanel(kMonthCardTab);
  view.SelectSubPanel(kGrowthGiftTab);
  run.Step(5);
  EXPECT_EQ(view.Page(kGrowthGiftTab), growth);
  EXPECT_TRUE(growth->IsShow());

  panels.HidePanel<UIRiChangPanel>();
  run.Step(2);
  EXPECT_TRUE(panels.FindPanel("UIMainPanel")->IsShow());
  // Shown without parameters, the host starts on its first tab and not on the growth tab where it
  // was left.
  panels.ShowPanel<UIRiChangPanel>();
  run.Step(5);
  EXPECT_EQ(view.SelectedTab(), kCherishGiftTab);
}

TEST_F(GiftsTest, HidingAHostThatIsNotShownLeavesTheScreenAlone) {
  UIMgr& panels = UIMgr::Instance();
  panels.ShowPanel<UIRiChangPanel>();
  run.Step(10);
  panels.HidePanel<UIRiChangPanel>();
  run.Step(2);
  // The first hiding brought the main panel back, so it is put away by hand. If the second hiding
  // acted at all, the main panel would return and the last check would fail.
  panels.HidePanel("UIMainPanel");
  // A second hiding, of a host no longer on screen, raises nothing.
  panels.HidePanel<UIRiChangPanel>();
  run.Step(2);
  EXPECT_FALSE(panels.FindPanel("UIMainPanel")->IsShow());
}

}  // namespace
}  // namespace emberwick::gifts
