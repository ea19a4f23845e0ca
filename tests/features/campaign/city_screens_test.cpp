/*
 * Runs the whole game with a logged-in role and checks the screens reached from the city: the
 * reward popup, pages queued for the main screen, the chapter map and the offline rewards. A test
 * changes state through the managers or a server push, then steps frames or flushes a view so that
 * the screen catches up, and reads back nodes, red dots or logged errors. The managers are reached
 * through shared instances, so a level or chapter set by a test stays current for the rest of that
 * test.
 */
#include <gmock/gmock.h>

#include "app/login/login_mgr.h"
#include "app/main_screen/ui_main_panel.h"
#include "app/registries.h"
#include "drive/game_run.h"
#include "engine/base/clock.h"
#include "engine/render/sprites/sprite_atlas.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/scroll_view.h"
#include "features/campaign/main_level_manager.h"
#include "features/campaign/offline_reward_mgr.h"
#include "features/campaign/ui/ui_chapter_count_reward_panel.h"
#include "features/campaign/ui/ui_main_level_panel.h"
#include "framework/presentation/resources/resource_mgr.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/features/feature_registry.h"
#include "game/net/push_handlers.h"
#include "game/red_dots/red_dot_manager.h"
#include "game/rewards/get_item_detail_manager.h"
#include "game/rewards/ui/ui_get_item_detail_animation_panel.h"
#include "game/tips/tips_system_manager.h"
#include "protocol/live/main_levels.h"
#include "support/panels.h"

namespace emberwick::campaign {
namespace {

using framework::UIMgr;

class CityScreensTest : public testing::Test {
 protected:
  // The role has to be prepared before the game boots and logs in with it. The ten frames at the
  // end let the city come up before a test acts.
  CityScreensTest() {
    run.PrepareRole("veteran", {.name = "Ashby", .pastGuides = true});
    run.Boot();
    run.LogIn("veteran");
    run.Step(10);
  }

  static game::PropList Gold(int32_t amount) {
    return {game::PropData(game::ItemDefine::COMMON_ID_GOLD, amount, false)};
  }

  drive::GameRun run;
};

TEST_F(CityScreensTest, ASecondRewardReplacesTheOneInTheOpenPopup) {
  game::GetItemDetailManager::ShowGetItemDetailPanel(Gold(11));
  run.StepSeconds(1);
  game::GetItemDetailManager::ShowGetItemDetailPanel(Gold(22));
  // An empty list of needed items is turned down with false and leaves the open popup as it was,
  // so 22 is still there to be read below.
  EXPECT_FALSE(game::GetItemDetailManager::ShowGetItemDetailPanel(std::vector<config::CfgNeedItem>()));

  std::vector<std::string> counts;
  const engine::Node* list =
      UIMgr::Instance().FindPanel<game::UIGetItemDetailPanel>()->View().GetObject("ItemScrollView");
  // No frame is stepped after the second reward, so the popup must have swapped its items within
  // the call. A leftover 11 would show up as a second entry.
  for (const auto* text : list->GetComponentsInChildren<engine::Text>(false)) counts.push_back(text->GetText());
  EXPECT_EQ(counts, std::vector<std::string>{"22"});
}

TEST_F(CityScreensTest, WithNothingToFlyTheFlightEndsAtOnce) {
  // An empty PropList does open the popup, unlike the empty list of needed items in the test
  // above. Hiding the popup then starts the flight panel, which has to load and close by itself
  // within three frames.
  ASSERT_TRUE(game::GetItemDetailManager::ShowGetItemDetailPanel(game::PropList()));
  run.StepSeconds(1);
  game::GetItemDetailManager::HidePanel();
  run.Step(3);
  EXPECT_TRUE(UIMgr::Instance().FindPanel<game::UIGetItemDetailAnimationPanel>()->View().IsLoaded());
  EXPECT_FALSE(IsPanelShown("UIGetItemDetailAnimationPanel"));
}

TEST_F(CityScreensTest, AQueuedPageOpensThroughTheMainScreenOnce) {
  UIMgr::Instance().HidePanel<app::UIMainPanel>();
  game::TipsSystemManager::Instance().AddOpenUI("UIPackagePanel");
  // The main screen is hidden at this point, so the check has to bring it back as well as open the
  // queued page.
  game::TipsSystemManager::Instance().CheckOpenUI();
  run.Step(3);
  EXPECT_TRUE(IsPanelShown("UIMainPanel") && IsPanelShown("UIPackagePanel"));

  UIMgr::Instance().HidePanel<app::UIMainPanel>();
  UIMgr::Instance().ShowPanel<app::UIMainPanel>();
  // The queue entry was used up by the first opening, so showing the main screen again does not
  // bring the page back.
  EXPECT_FALSE(IsPanelShown("UIPackagePanel"));
}

// The map's top stands the current level's depth and two towers above the foot of the view; a current level of
// another chapter leaves the map where the player put it.
TEST_F(CityScreensTest, TheMapRestsByTheCurrentLevelAndStaysPutForALevelElsewhere) {
  // Two towers of 360 each. For level 101 the expected position is 1500 + 720 = 2220 less the
  // view's length, which puts the level 720 above the lower edge of the view.
  constexpr float kMargin = 2 * 360;
  MainLevelManager& levels = MainLevelManager::Instance();
  UIMgr::Instance().ShowPanel<UIMainLevelPanel>();
  run.StepSeconds(2);
  auto& view = UIMgr::Instance().FindPanel<UIMainLevelPanel>()->View();
  auto& map = *view.GetObject<engine::ScrollView>("Map");
  // Levels 101 and 102 stand 1500 and 1200 below the map's top, the start level 1800.
  for (const auto& [level, depth] : {std::pair{101, 1500.f}, std::pair{102, 1200.f}, std::pair{100, 1800.f}}) {
    levels.SetCurLevel(level);
    view.Flush();
    EXPECT_FLOAT_EQ(map.ScrollPosition(), depth + kMargin - map.ViewLength()) << level;
  }
  // An arbitrary place, unlike those computed above, so that any move caused by the unknown level
  // 9999 would show.
  map.SetScrollPosition(123);
  levels.SetCurLevel(9999);
  view.Flush();
  EXPECT_FLOAT_EQ(map.ScrollPosition(), 123);
}

// The city asks ahead for the atlas that the map's landscape is drawn from, of whichever chapter is current, so that
// the map's first frame finds its largest picture decoded.
TEST_F(CityScreensTest, TheCityAsksAheadForTheCurrentChaptersLandscape) {
  const auto entries = game::Features().EntriesOf("UIMainPanel");
  const auto map =
      std::ranges::find(entries, "BattleStage", [](const game::ScreenEntry* entry) { return entry->button; });
  // The entry is found by its button and must carry the function that names the atlases. That
  // function is called anew for each chapter below, because its answer depends on the ChapterId of
  // the moment.
  ASSERT_TRUE(map != entries.end() && (*map)->currentAtlases);
  MainLevelManager& levels = MainLevelManager::Instance();
  for (const int32_t chapter : {1, 2}) {
    levels.ChapterId = chapter;
    const std::vector<std::string> asked = (*map)->currentAtlases();
    ASSERT_EQ(asked.size(), 1u) << chapter;
    const auto atlas = framework::ResourceMgr::Instance().LoadAssetSync<engine::SpriteAtlas>(asked[0]);
    ASSERT_TRUE(atlas) << asked[0];
    UIMgr::Instance().ShowPanel<UIMainLevelPanel>();
    run.Step(3);
    auto& view = UIMgr::Instance().FindPanel<UIMainLevelPanel>()->View();
    const engine::SpritePtr& landscape = view.GetObject<engine::Image>("Landscape")->GetSprite();
    ASSERT_TRUE(landscape) << chapter;
    // Ties the two sides together: the texture that the map really draws has to be a page of the
    // atlas that was asked for. A picture moved to another atlas without changing the entry fails
    // here.
    EXPECT_THAT(atlas->Pages(), testing::Contains(landscape->texture)) << chapter;
    // The panel is hidden and a frame passed before the next round, so that it is shown anew for
    // the next chapter.
    UIMgr::Instance().HidePanel<UIMainLevelPanel>();
    run.Step(1);
  }
}

// Progress for a chapter that the client does not know leaves the chapter's screens empty, not broken.
TEST_F(CityScreensTest, TheChapterScreensStandWithoutAChapterToShow) {
  live::S2C_MainLevel push;
  push.set_chapterid(99);
  // Three complaints are expected: from the push handler, about the chapter's own asset name, and
  // from the panels' flush. The panels must count as shown even though their flush failed.
  run.AllowError("S2C_MainLevelHandler Error: chapterInfo is null");
  run.AllowError("chapter_99");
  run.AllowError("OnFlush Fail");
  app::GamePushHandlers().Dispatch(push);
  run.Step(3);
  UIMgr::Instance().ShowPanel<UIMainLevelPanel>();
  UIMgr::Instance().ShowPanel<UIChapterCountRewardPanel>();
  run.StepSeconds(1);
  EXPECT_TRUE(IsPanelShown("UIMainLevelPanel") && IsPanelShown("UIChapterCountRewardPanel"));
  EXPECT_THAT(run.Errors(), testing::Contains(testing::HasSubstr("OnFlush Fail")));
}

TEST_F(CityScreensTest, OfflineRequestsAreThrottledOnlyWhileRewardsAreKnown) {
  OfflineRewardMgr& offline = RoleOfflineReward();
  offline.InitAllData(Clock::Main().LocalTicks(), 1, {});
  // With an empty reward list two requests in a row both go out.
  EXPECT_TRUE(offline.RequestGetAllData());
  EXPECT_TRUE(offline.RequestGetAllData());
  // Lets the answers to those requests come in first, so that they do not replace the rewards set
  // next.
  run.StepSeconds(1);

  offline.InitAllData(Clock::Main().LocalTicks(), 1, Gold(5));
  // The wait is about five seconds from the moment the rewards were set: refused at 4.9, allowed
  // at 5.1. The refused request does not start the wait again.
  run.StepSeconds(4.9);
  EXPECT_FALSE(offline.RequestGetAllData());
  run.StepSeconds(0.2);
  EXPECT_TRUE(offline.RequestGetAllData());
}

TEST_F(CityScreensTest, TheOfflineDotLightsAtTwoHoursButNotAfterALogout) {
  const auto dotAfterThreeSeconds = [this](bool logsOut) {
    // Sets the start 7198 seconds back, two short of two hours. After 1.1 seconds the time is
    // 7199.1 and the dot is dark; after two more it is 7201.1 and the dot is lit, unless a logout
    // came between. Setting the data again also puts out the dot that the first call lit.
    RoleOfflineReward().InitAllData(Clock::Main().LocalTicks() - 7198 * Clock::kTicksPerSecond, 1, {});
    run.StepSeconds(1.1);
    EXPECT_EQ(game::RedDotManager::Instance().GetValue(OfflineRewardMgr::kTimeRedDot), 0);
    if (logsOut) app::LoginMgr::Instance().Logout();
    run.StepSeconds(2);
    return game::RedDotManager::Instance().GetValue(OfflineRewardMgr::kTimeRedDot);
  };
  EXPECT_EQ(dotAfterThreeSeconds(false), 1);
  // Has to come second, since it ends the session that the first call needs.
  EXPECT_EQ(dotAfterThreeSeconds(true), 0);
  EXPECT_EQ(RoleOfflineReward().GetOfflineRewardTime(), 0);
}

}  // namespace
}  // namespace emberwick::campaign
