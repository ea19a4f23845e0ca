// The two tutorials on rows of the tests' own. The shipped road is tests/journeys/new-player.journey.
#include <gmock/gmock.h>

#include "app/login/login_mgr.h"
#include "config/configure_manager.h"
#include "drive/game_run.h"
#include "drive/widgets.h"
#include "engine/ui/widgets/image.h"
#include "features/tutorial/scene_guide_dispatcher.h"
#include "features/tutorial/scene_guide_manager.h"
#include "features/tutorial/ui/ui_scene_guide_level_panel.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/guide/guide_manager.h"
#include "game/net/push_handlers.h"
#include "game/role/role_player_manager.h"
#include "protocol/live/guide.h"

namespace emberwick::tutorial {
namespace {

using config::CfgGuideBase;
using config::CfgSceneGuideBase;
using drive::FindWidget;
using framework::UIMgr;

// Numbers stay in order of first appearance, unsorted, and everything from "@" on is ignored. In
// the fourth case the repeated 4 is kept once, while "x", the empty piece and 99999999999, too
// large for 32 bits, are dropped, which leaves "_4_3".
TEST(GuideProgressTest, KeepsEachNumberOnceInOrder) {
  const std::pair<const char*, const char*> cases[] = {
      {"_5_4", "_5_4"}, {"_4_5@_6", "_4_5"}, {"@_4", ""}, {"4_x__4_99999999999_3", "_4_3"}, {"", ""}};
  for (const auto& [stored, written] : cases) EXPECT_EQ(game::GuideProgress::Parse(stored).ToText(), written) << stored;
}

class GuideTest : public testing::Test, public Object {
 protected:
  // The role is prepared before the boot and then logged in under the same name. It starts past
  // the shipped guides, so that the tests' own rows decide what runs.
  GuideTest() {
    run.PrepareRole("veteran", {.name = "Ashby", .pastGuides = true});
    run.Boot();
    run.LogIn("veteran");
    run.StepSeconds(1);
  }

  static game::GuideManager& Menus() { return game::GuideManager::Instance(); }
  static SceneGuideManager& Scene() { return SceneGuideManager::Instance(); }

  // A uid is the group times ten plus the step: 10, 11 and 12 are the steps of group 1, and 50
  // opens group 5.
  static CfgGuideBase MenuStep(int32_t uid, game::EGuideStepType type, std::string panel, std::string widget) {
    CfgGuideBase row;
    row.Uid = uid;
    row.GuideId = uid / 10;
    row.StepType = static_cast<int32_t>(type);
    row.ModuleName = std::move(panel);
    row.UiWeightName = std::move(widget);
    row.IsStrong = true;
    return row;
  }
  // The table must be replaced before InitData, which starts the manager on these rows. "_4" is
  // stored progress with group 4 already done, so the tests' rows leave that number out.
  static void UseMenuSteps(std::vector<CfgGuideBase> rows) {
    config::ConfigureManager::CfgTable().Set(config::TbGuideBase(std::move(rows)));
    Menus().InitData("_4");
  }

  // Three seconds of text, during which the team stands still.
  static CfgSceneGuideBase SceneStep(int32_t id, ESceneGuideEvent event = {}, std::vector<int32_t> params = {},
                                     int32_t prerequisite = 0) {
    // Numbered like the menu steps, ten ids to a group. The prerequisite is a group's number and
    // not a step's id.
    CfgSceneGuideBase row;
    row.Id = id;
    row.GuideId = id / 10;
    row.StepType = static_cast<int32_t>(game::ESceneGuideStepType::ShowText);
    row.EventType = static_cast<int32_t>(event);
    row.EventParams = std::move(params);
    row.CheckGuideId = prerequisite;
    row.DesKey = "guide_speaker";
    row.DesDurationTime = 3;
    row.ForbidMove = 1;
    return row;
  }
  // Init comes after the new table is in place, so that the manager starts over with these rows.
  static void UseSceneSteps(std::vector<CfgSceneGuideBase> rows) {
    config::ConfigureManager::CfgTable().Set(config::TbSceneGuideBase(std::move(rows)));
    Scene().Init();
  }
  // 0 stands for no step running, so the rows' ids start above it.
  static int32_t SceneStepId() { return Scene().CurrentStep() ? Scene().CurrentStep()->Id : 0; }

  // Emits the button's click directly instead of touching the screen, so whatever lies over the
  // widget does not matter. The path must name a shown widget with a button.
  void Click(const char* path) {
    FindWidget(path)->GetComponent<engine::Button>()->OnClick().Emit();
    run.StepSeconds(0.2);
  }

  drive::GameRun run;
};

TEST_F(GuideTest, AGroupWithNothingToPointAtLeavesTheScreenFree) {
  UseMenuSteps({MenuStep(10, game::EGuideStepType::Arrow, "Absent", "Button"),
                MenuStep(20, game::EGuideStepType::FindUi, "Absent", "Button"),
                MenuStep(30, game::EGuideStepType::Arrow, "UIMainPanel", "NoSuchWidget"),
                MenuStep(50, game::EGuideStepType::Arrow, "UIMainPanel", "HeroCard")});
  // Group 1 finds no panel and ends at once. Group 2 waits for its panel, and 3 takes over from
  // it. Triggering 1 again, already completed, leaves 3 running.
  for (const auto& [group, running] : {std::pair{1, 0}, {2, 2}, {3, 3}, {1, 3}}) {
    Menus().TriggerGuide(group);
    run.StepSeconds(0.2);
    EXPECT_EQ(Menus().CurrentGroupId(), running);
    EXPECT_FALSE(FindWidget("UIGuidePanel")) << group;
  }

  // Nor does one that ends while the panel's template is on its way.
  Menus().TriggerGuide(5);
  // Group 5 has a single step, so this ends it, and no time has passed since its trigger for the
  // panel to load.
  Menus().StartNextStep();
  run.StepSeconds(0.2);
  EXPECT_FALSE(FindWidget("UIGuidePanel"));
  // One update each for groups 1, 2, 3 and 5. The repeated trigger of group 1 adds none.
  EXPECT_EQ(run.Server().ReceivedCount("C2S_GuideDataUpdate"), 4);
}

TEST_F(GuideTest, EachStepAdvancesOnceAndGivesItsWidgetBack) {
  UseMenuSteps({MenuStep(10, game::EGuideStepType::Arrow, "UIMainPanel", "HeroCard"),
                MenuStep(11, game::EGuideStepType::Arrow, "UIMainPanel", "MainCity"),
                MenuStep(12, game::EGuideStepType::Arrow, "UIMainPanel", "RoleHead")});
  // The nodes are looked up before the guide starts and kept, because they are checked again after
  // their panel is hidden.
  const engine::Node* widgets[] = {FindWidget("UIMainPanel/HeroCard"), FindWidget("UIMainPanel/MainCity"),
                                   FindWidget("UIMainPanel/RoleHead")};
  Menus().TriggerGuide(1);
  run.StepSeconds(0.2);
  // The widget pointed at carries a Canvas of its own for as long as its step lasts.
  EXPECT_TRUE(widgets[0]->GetComponent<engine::Canvas>());
  // A step advances by a click on the block here and by one on the widget itself below. Each click
  // must move on by exactly one step.
  Click("UIGuidePanel/StrongBlock");
  EXPECT_EQ(Menus().TargetObj(), widgets[1]);
  EXPECT_TRUE(FindWidget("UIGuidePanel/MainBorder"));
  Click("UIMainPanel/MainCity");
  EXPECT_EQ(Menus().TargetObj(), widgets[2]);

  // The last step is skipped, since its screen no longer answers.
  UIMgr::Instance().HidePanel("UIMainPanel");
  run.StepSeconds(0.2);
  EXPECT_TRUE(Menus().IsCompletedGuide(1));
  for (const engine::Node* widget : widgets) {
    EXPECT_FALSE(widget->GetComponent<engine::Canvas>());
    // The one listener left is the button's own. One that the guide forgot would make it 2, and
    // the next click would advance a guide that is over.
    EXPECT_EQ(widget->GetComponent<engine::Button>()->OnClick().Size(), 1u);
  }
}

TEST_F(GuideTest, TheScreenDarkensAroundTheWidgetButNotOverTheWindowThatHoldsIt) {
  UseMenuSteps({MenuStep(10, game::EGuideStepType::Arrow, "UIMainPanel", "HeroCard"),
                MenuStep(20, game::EGuideStepType::Arrow, "UISceneGuideLevelPanel", "GoLevelBtn")});
  const auto darkness = [] { return FindWidget("UIGuidePanel/Top")->GetComponent<engine::Image>()->Alpha(); };
  Menus().TriggerGuide(1);
  run.StepSeconds(0.2);
  EXPECT_GT(darkness(), 0.3f);
  // Ends group 1, whose only step this is, so that group 2 can later point into the window.
  Click("UIGuidePanel/StrongBlock");

  UIMgr::Instance().ShowPanel<UISceneGuideLevelPanel>();
  run.StepSeconds(0.5);
  Menus().TriggerGuide(2);
  run.StepSeconds(0.5);
  // The target lies inside a window, so the surround turns fully transparent instead of dimming
  // that window.
  EXPECT_EQ(darkness(), 0);
  // The window's words are legible, and still shut off.
  const Vec2 words = drive::ScreenCenterOf(*FindWidget("UISceneGuideLevelPanel/LevelDesc"));
  // Transparent is not open: a touch on the window's words must still land on the guide's
  // surround.
  EXPECT_TRUE(drive::Reaches(words, *FindWidget("UIGuidePanel/Top")));
}

TEST_F(GuideTest, AHappeningStartsTheFirstGroupThatItSatisfies) {
  constexpr auto kDrop = ESceneGuideEvent::Collection;
  // The parameters are the drop and how many are needed. Groups 1 and 2 both want two of drop 7,
  // and group 3 wants one of drop 8 once group 2 is done.
  UseSceneSteps({SceneStep(10, kDrop, {7, 2}), SceneStep(20, kDrop, {7, 2}), SceneStep(30, kDrop, {8, 1}, 2)});
  // Drop 8 starts nothing while group 2 is undone. The second 7 satisfies groups 1 and 2, and the
  // first in order wins. A third 7 does not disturb the running step.
  const std::pair<int32_t, int32_t> dropAndStep[] = {{8, 0}, {7, 0}, {7, 10}, {7, 10}};
  for (const auto& [drop, step] : dropAndStep) {
    Scene().OnSceneEvent(kDrop, drop);
    EXPECT_EQ(SceneStepId(), step);
  }
  // Group 2 starts on a single 7 because the earlier ones counted for it too. Drop 9 shows that a
  // met count is not enough: a group starts on a happening of its own kind.
  for (const auto& [drop, step] : {std::pair{9, 0}, {7, 20}, {9, 0}, {8, 30}}) {
    Scene().EndGuide();
    Scene().OnSceneEvent(kDrop, drop);
    EXPECT_EQ(SceneStepId(), step);
  }
}

TEST_F(GuideTest, EveryTextGetsItsOwnTimeAndNoMore) {
  CfgSceneGuideBase hold = SceneStep(30);
  hold.StepType = static_cast<int32_t>(game::ESceneGuideStepType::HoldOn);
  UseSceneSteps({SceneStep(10), SceneStep(20), SceneStep(21), SceneStep(22), hold, SceneStep(31)});
  Scene().TriggerGuide(1);
  run.StepSeconds(2);
  // Step 10 still has one second to run. If its timer survived the change of group, it would cut
  // step 20 short.
  Scene().TriggerGuide(2);
  // Every text lasts 3 seconds: after 2.8 it is still there, and 0.25 more brings the next. The
  // wait is left out after 22, so that group 3 takes over while that text's timer is still
  // running.
  for (const int32_t step : {20, 21, 22}) {
    run.StepSeconds(2.8);
    EXPECT_EQ(SceneStepId(), step);
    if (step != 22) run.StepSeconds(0.25);
  }
  // Step 30 holds until something else ends it, so neither its own duration of 3 nor the timer
  // left from step 22 may bring on 31.
  Scene().TriggerGuide(3);
  run.StepSeconds(8);
  EXPECT_EQ(SceneStepId(), 30);
}

TEST_F(GuideTest, NeitherTheLockNorTheProgressOutlivesItsLevelOrLogin) {
  // A reference, so each check below reads the flag as it is at that moment.
  const bool& isLocked = game::RolePlayerManager::Instance().IsForbidMove;
  UseSceneSteps({SceneStep(10), SceneStep(20, ESceneGuideEvent::MonsterDead, {7, 2})});
  Scene().TriggerGuide(1);
  EXPECT_TRUE(isLocked);
  // Completing the level while the text is still up must release the lock that the text took.
  Scene().CompleteGuideLevel(1001);
  EXPECT_FALSE(isLocked);

  Scene().TriggerGuide(1);
  // The first of the two deaths that group 2 needs. The one after the new login would be the
  // second if the count outlived the logout.
  Scene().OnSceneEvent(ESceneGuideEvent::MonsterDead, 7);
  GuideLevels().SetGuideLevelId(1001);
  app::LoginMgr::Instance().Logout();
  run.StepSeconds(1);
  EXPECT_FALSE(isLocked);
  run.LogIn("veteran");
  EXPECT_TRUE(GuideLevels().IsFinishedAllGuideScene());
  Scene().OnSceneEvent(ESceneGuideEvent::MonsterDead, 7);
  EXPECT_EQ(SceneStepId(), 0);
}

TEST_F(GuideTest, TheGoButtonKeepsItsPanelWhenNoLevelIsEntered) {
  UIMgr::Instance().ShowPanel<UISceneGuideLevelPanel>();
  run.StepSeconds(0.2);
  // The role is already past the tutorial levels, so there is none to enter and the panel must not
  // close on the click.
  Click("UISceneGuideLevelPanel/GoLevelBtn");
  EXPECT_TRUE(FindWidget("UISceneGuideLevelPanel"));
}

// Go names the level after the role's progress, and so is offered only once the server has answered the last level's
// completion: a refusal leaves the progress and the panel as they were with go offered again, and so does silence for
// as long as the login gives a server to answer.
TEST_F(GuideTest, TheGoButtonWaitsForTheAnswerToTheLastLevelsCompletion) {
  // The real handlers are registered on a dispatcher of the test's own, so the test can play the
  // server's answers itself.
  game::PushHandlers pushes;
  RegisterSceneGuidePushHandlers(pushes);
  const auto answer = [&](int32_t error, int32_t levelId) {
    live::S2C_SceneGuideCompleteLevel push;
    push.set_error(error);
    push.set_levelid(levelId);
    pushes.Dispatch(push);
    run.Step();
  };
  const auto goOffered = [] { return FindWidget("UISceneGuideLevelPanel/GoLevelBtn") != nullptr; };
  int32_t& progress = game::RolePlayerManager::Instance().RoleData().SceneGuide;
  // The frozen server never replies, so an answer arrives only when the lambda above sends it.
  run.SetServerFrozen(true);
  progress = 1001;

  Scene().CompleteGuideLevel(1002);
  UIMgr::Instance().ShowPanel<UISceneGuideLevelPanel>();
  run.StepSeconds(0.2);
  EXPECT_FALSE(goOffered());
  // An error of 7 refuses the completion: go comes back, but the progress stays at 1001.
  answer(7, 1002);
  EXPECT_TRUE(goOffered());
  EXPECT_EQ(progress, 1001);

  // Each level is completed away from the city, and the panel shows on the way back.
  const auto complete = [&](int32_t levelId) {
    UIMgr::Instance().HidePanel<UISceneGuideLevelPanel>();
    Scene().CompleteGuideLevel(levelId);
    UIMgr::Instance().ShowPanel<UISceneGuideLevelPanel>();
    run.Step();
  };
  complete(1002);
  EXPECT_FALSE(goOffered());
  answer(0, 1002);
  EXPECT_TRUE(goOffered());
  EXPECT_EQ(progress, 1002);

  complete(1003);
  // One second before the limit go is still withheld. The 1.5 seconds that follow pass the limit
  // by about half a second and bring it back, with the progress still at 1002.
  run.StepSeconds(app::LoginMgr::kStepTimeLimit - 1);
  EXPECT_FALSE(goOffered());
  run.StepSeconds(1.5);
  EXPECT_TRUE(goOffered());
  EXPECT_TRUE(FindWidget("UISceneGuideLevelPanel"));
  EXPECT_EQ(progress, 1002);
}

}  // namespace
}  // namespace emberwick::tutorial
