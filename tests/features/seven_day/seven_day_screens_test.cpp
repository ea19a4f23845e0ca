// What the seven-day journey cannot see: a board that arrives late, pages that do not exist, and claims refused.
#include "features/role_in_play.h"
#include "features/seven_day/seven_day_mgr.h"
#include "features/seven_day/ui/ui_seven_day_panel.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/ui/ui_mgr.h"

namespace emberwick::seven_day {
namespace {

using framework::Localize;
using framework::UIMgr;

// Opens the panel in a logged-in game and counts nodes by name, since a board loaded twice would
// show as a second node.
class SevenDayScreensTest : public RoleInPlay {
 protected:
  // Counts the root and everything below it without asking whether a node is active, so a board
  // that is loaded but hidden still counts.
  static int Count(const engine::Node& root, std::string_view name) {
    int count = root.Name() == name ? 1 : 0;
    for (const engine::Node* child : root.Children()) count += Count(*child, name);
    return count;
  }

  UISevenDayPanelView& OpenOnPage(int32_t page) {
    SevenDayPanelParams params;
    params.PanelViewIndex = page;
    UIMgr::Instance().ShowPanel<UISevenDayPanel>(params);
    Settle();
    return Panel()->View();
  }

  // Shows the screen on a page that has nothing, then asks for the board, which is on its way on return.
  UISevenDayPanelView& OpenUntilTheBoardIsOnItsWay() {
    // Page 2 has no board, so settling there loads none. Choosing page 0 then starts the load, and
    // returning without a Settle leaves it under way.
    UISevenDayPanelView& view = OpenOnPage(2);
    EXPECT_FALSE(view.Board().IsLoaded());
    view.SelectSubPanel(0);
    return view;
  }

  // Has to find the panel after HidePanel as well, which the late-board test relies on. The other
  // helpers use the result unchecked, so the panel must have been shown once.
  static UISevenDayPanel* Panel() { return UIMgr::Instance().FindPanel<UISevenDayPanel>(); }
  static int Boards() { return Count(*Panel()->GetGameObject(), "UISevenDayMainPanel"); }
};

TEST_F(SevenDayScreensTest, ABoardAskedForTwiceBeforeItArrivesIsLoadedOnce) {
  Start();
  OpenUntilTheBoardIsOnItsWay().SelectSubPanel(0);
  Settle();
  EXPECT_EQ(Boards(), 1);
  EXPECT_TRUE(Panel()->View().Board().IsShow());
}

TEST_F(SevenDayScreensTest, ABoardThatArrivesAfterItsScreenClosedStaysHidden) {
  Start();
  OpenUntilTheBoardIsOnItsWay();
  UIMgr::Instance().HidePanel<UISevenDayPanel>();
  Settle();
  // The load has to finish even though the screen is closed; otherwise the next check on Root()
  // would have no board to look at.
  ASSERT_TRUE(Panel()->View().Board().IsLoaded());
  EXPECT_FALSE(Panel()->View().Board().Root()->IsActiveSelf());
  UIMgr::Instance().ShowPanel<UISevenDayPanel>();
  Settle();
  EXPECT_TRUE(Panel()->View().Board().IsShow());
  EXPECT_EQ(Boards(), 1);
}

TEST_F(SevenDayScreensTest, OnlyTheFirstOfFivePagesHasABoardAndOthersAreStillToCome) {
  Start();
  UISevenDayPanelView& view = OpenOnPage(2);
  EXPECT_FALSE(view.Board().IsShow());
  view.SelectSubPanel(5);
  view.SelectSubPanel(-1);
  Settle();
  // Pages 2, 5 and -1 have been chosen by now, yet exactly two tips are expected, so one of the
  // three passes without one.
  EXPECT_EQ(TakeTips(), (std::vector<std::string>{Localize("tips_dev_progress"), Localize("tips_dev_progress")}));
  view.SelectSubPanel(0);
  Settle();
  EXPECT_TRUE(view.Board().IsShow());
  EXPECT_EQ(view.Board().Shown().size(), 3u) << "day 1's tasks";
}

TEST_F(SevenDayScreensTest, AClaimTheClientCanJudgeNeverLeavesIt) {
  Start();
  SevenDayMgr& manager = RoleSevenDay();
  // Taken as a baseline, so that only the claims made below matter. RequestPointReward is judged
  // by its tip alone, as this counts one kind of message.
  const int received = run.Server().ReceivedCount("C2S_SevenDayComplete");
  manager.RequestFinish(1002);  // No battle won yet.
  manager.RequestFinish(4242);
  manager.RequestPointReward(1);
  Settle();
  EXPECT_EQ(TakeTips(), (std::vector<std::string>{Localize("ui_quest_not_complete"), "Not Found SevenDayInfo:4242",
                                                  "活跃度不足，不能领取奖励"}));
  EXPECT_EQ(run.Server().ReceivedCount("C2S_SevenDayComplete"), received);
  manager.RequestFinish(1001);
  Settle();
  EXPECT_EQ(run.Server().ReceivedCount("C2S_SevenDayComplete"), received + 1);
  EXPECT_TRUE(manager.IsComplete(1001));
  manager.RequestFinish(1001);
  Settle();
  EXPECT_EQ(TakeTips(), (std::vector<std::string>{Localize("sevenday_get_reward_got")}));
}

TEST_F(SevenDayScreensTest, TheMainScreenDropsTheEventsButtonWhenItsClaimsClose) {
  Start();
  engine::Node* button = UIMgr::Instance().FindPanel("UIMainPanel")->GetGameObject()->FindByName("SevenDayBtn");
  ASSERT_TRUE(button && button->IsActiveSelf());
  // The end time is moved just into the past first and the event raised by hand after it, so the
  // button is judged when claims are already closed.
  RoleSevenDay().SetGetRewardEndTime(framework::ClientTimeInfo::Instance().ServerNow() - 1);
  framework::GameEventController::Instance().OnEvent(framework::EGameEventEnum::SevenDayEnd);
  EXPECT_FALSE(button->IsActiveSelf());
}

}  // namespace
}  // namespace emberwick::seven_day
