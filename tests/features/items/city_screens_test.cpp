/*
 * Boots the full game, logs in a prepared role and drives the reward popup, the queue of pages to
 * open, the offline reward manager and its red dot through the same singletons the game uses. The
 * fixture's run owns the clock, so popups, throttles and dots move on only when a test steps it.
 * Panel state is read back through UIMgr and IsPanelShown, and dots through RedDotManager.
 */
#include <gtest/gtest.h>

#include "app/login/login_mgr.h"
#include "app/main_screen/ui_main_panel.h"
#include "app/tips/tips_system_manager.h"
#include "drive/game_run.h"
#include "engine/base/clock.h"
#include "features/items/offline/offline_reward_mgr.h"
#include "features/items/red_dots/red_dot_manager.h"
#include "features/items/rewards/get_item_detail_manager.h"
#include "features/items/ui/rewards/ui_get_item_detail_animation_panel.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "support/panels.h"

namespace emberwick::items {
namespace {

using framework::UIMgr;

class CityScreensTest : public testing::Test {
 protected:
  CityScreensTest() {
    run.PrepareRole("veteran", {.name = "Ashby", .pastGuides = true});
    run.Boot();
    run.LogIn("veteran");
    run.Step(10);
  }

  static PropList Gold(int32_t amount) { return {PropData(ItemDefine::COMMON_ID_GOLD, amount, false)}; }

  drive::GameRun run;
};

TEST_F(CityScreensTest, ASecondRewardReplacesTheOneInTheOpenPopup) {
  GetItemDetailManager::ShowGetItemDetailPanel(Gold(11));
  run.StepSeconds(1);
  // This comes while the popup still shows 11. The empty need-item list after it is refused and
  // must leave 22 on screen.
  GetItemDetailManager::ShowGetItemDetailPanel(Gold(22));
  EXPECT_FALSE(GetItemDetailManager::ShowGetItemDetailPanel(std::vector<config::CfgNeedItem>()));

  std::vector<std::string> counts;
  const engine::Node* list = UIMgr::Instance().FindPanel<UIGetItemDetailPanel>()->View().GetObject("ItemScrollView");
  for (const auto* text : list->GetComponentsInChildren<engine::Text>(false)) counts.push_back(text->GetText());
  EXPECT_EQ(counts, std::vector<std::string>{"22"});
}

TEST_F(CityScreensTest, WithNothingToFlyTheFlightEndsAtOnce) {
  // An empty PropList still opens the popup, unlike the empty need-item list refused in the test
  // above.
  ASSERT_TRUE(GetItemDetailManager::ShowGetItemDetailPanel(PropList()));
  run.StepSeconds(1);
  GetItemDetailManager::HidePanel();
  run.Step(3);
  // The loaded view proves that the flight panel was opened, so its being hidden means the flight
  // ended and not that it never began.
  EXPECT_TRUE(UIMgr::Instance().FindPanel<UIGetItemDetailAnimationPanel>()->View().IsLoaded());
  EXPECT_FALSE(IsPanelShown("UIGetItemDetailAnimationPanel"));
}

TEST_F(CityScreensTest, AQueuedPageOpensThroughTheMainScreenOnce) {
  UIMgr::Instance().HidePanel<app::UIMainPanel>();
  app::TipsSystemManager::Instance().AddOpenUI("UIPackagePanel");
  app::TipsSystemManager::Instance().CheckOpenUI();
  run.Step(3);
  EXPECT_TRUE(IsPanelShown("UIMainPanel") && IsPanelShown("UIPackagePanel"));

  // The first opening used up the queued page, so showing the main screen again must not bring it
  // back.
  UIMgr::Instance().HidePanel<app::UIMainPanel>();
  UIMgr::Instance().ShowPanel<app::UIMainPanel>();
  EXPECT_FALSE(IsPanelShown("UIPackagePanel"));
}

TEST_F(CityScreensTest, OfflineRequestsAreThrottledOnlyWhileRewardsAreKnown) {
  OfflineRewardMgr& offline = RoleOfflineReward();
  // With no rewards known, two requests in a row both go through.
  offline.InitAllData(Clock::Main().LocalTicks(), 1, {});
  EXPECT_TRUE(offline.RequestGetAllData());
  EXPECT_TRUE(offline.RequestGetAllData());
  run.StepSeconds(1);

  offline.InitAllData(Clock::Main().LocalTicks(), 1, Gold(5));
  // At 4.9 s after the rewards arrive a request is refused; at 5.1 s it passes.
  run.StepSeconds(4.9);
  EXPECT_FALSE(offline.RequestGetAllData());
  run.StepSeconds(0.2);
  EXPECT_TRUE(offline.RequestGetAllData());
}

TEST_F(CityScreensTest, TheOfflineDotLightsAtTwoHoursButNotAfterALogout) {
  const auto dotAfterThreeSeconds = [this](bool logsOut) {
    // Starts 2 s short of two hours (7200 s): at 7199.1 s the dot is still out, at 7201.1 s it is
    // due. The second call begins with the dot lit by the first, so InitAllData must also put it
    // out.
    RoleOfflineReward().InitAllData(Clock::Main().LocalTicks() - 7198 * Clock::kTicksPerSecond, 1, {});
    run.StepSeconds(1.1);
    EXPECT_EQ(RedDotManager::Instance().GetValue(OfflineRewardMgr::kTimeRedDot), 0);
    if (logsOut) app::LoginMgr::Instance().Logout();
    run.StepSeconds(2);
    return RedDotManager::Instance().GetValue(OfflineRewardMgr::kTimeRedDot);
  };
  EXPECT_EQ(dotAfterThreeSeconds(false), 1);
  EXPECT_EQ(dotAfterThreeSeconds(true), 0);
  EXPECT_EQ(RoleOfflineReward().GetOfflineRewardTime(), 0);
}

}  // namespace
}  // namespace emberwick::items
