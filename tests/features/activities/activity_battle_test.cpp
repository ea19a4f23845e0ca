// An activity as a battle: entered only with the server's leave, fought again without asking, and left for the city.
#include "app/scenes/change_map.h"
#include "battle/hud/battle_host.h"
#include "battle/level/battle_panels.h"
#include "battle/support/battle_test.h"
#include "drive/finger.h"
#include "features/activities/activity_manager.h"
#include "features/activities/ui/ui_activity_panel.h"
#include "game/hints/ui_common_hint.h"
#include "support/panels.h"

namespace emberwick::activities {
namespace {

constexpr int32_t kOpen = 1001;
constexpr int32_t kBeingMade = 1002;
constexpr int32_t kScene = 801;

class ActivityBattleTest : public battle::BattleTest {
 protected:
  static ActivityManager& Manager() { return ActivityManager::Instance(); }
  // The entry waits for the server's answer before the change starts.
  bool InBattle() {
    // That no change is running is not enough, since it also holds before the server has answered.
    // The battle's mode and a scene other than MainCity show that the change has really happened.
    return run.StepUntil(
        [this] {
          return !app::ChangeMap::Running() && Fight().Mode() && run.Game().GetWorld().SceneName() != "MainCity";
        },
        5);
  }
  // True at once if no change is running, so it means something only after a step that has started
  // one, such as the tap on AgainBattle or LeaveBattle.
  bool Changed() {
    return run.StepUntil([] { return app::ChangeMap::Running() == nullptr; }, 5);
  }
  int Entries() { return run.Server().ReceivedCount("C2S_ActivityLevelEnter"); }

  drive::Finger finger{run};
};

TEST_F(ActivityBattleTest, ARefusedEntryStaysInTheCityButRemembersTheActivityTried) {
  run.AllowError("进入活动关卡失败:200120");
  const ActivityPtr refused = Manager().GetActivity(kBeingMade);
  ASSERT_NE(refused, nullptr);
  Manager().EnterGame(refused);
  run.StepSeconds(1);
  // The request did reach the server, so EnterGame does not turn this activity away by itself.
  EXPECT_EQ(Entries(), 1);
  EXPECT_EQ(app::ChangeMap::Running(), nullptr);
  EXPECT_EQ(run.Game().GetWorld().SceneName(), "MainCity");
  // The activity and its scene are noted although the entry failed, so neither of them proves that
  // a battle is on.
  EXPECT_EQ(Manager().BattleActivityItemData(), refused);
  EXPECT_EQ(Manager().SceneId, refused->SceneId);
}

TEST_F(ActivityBattleTest, AgainFightsTheSameActivityWithoutANewRequest) {
  const ActivityPtr activity = Manager().GetActivity(kOpen);
  Manager().EnterGame(activity);
  ASSERT_TRUE(InBattle());
  // Compares addresses: the mode works on the manager's own record, not on a copy.
  ASSERT_EQ(Fight().Mode()->LevelData(), activity.get());
  EXPECT_FLOAT_EQ(Fight().Mode()->Difficulty(), 1.2f);
  EXPECT_EQ(Manager().SceneId, kScene);

  Fight().ReadyToGoSilent();
  run.StepSeconds(1.5);
  // A blow this large, with no attacker, fells the leader. The 8 seconds after it leave time for
  // the result to be reported and for the finish panel that is tapped next.
  Fight().Attack(nullptr, &Leader(), 1'000'000);
  run.StepSeconds(8);
  EXPECT_EQ(run.Server().ReceivedCount("C2S_BattleEnd_Test"), 1);
  finger.Tap("UIFightFinishedPanel/AgainBattle");
  ASSERT_TRUE(Changed());
  EXPECT_EQ(Fight().Mode()->LevelData(), activity.get());
  EXPECT_TRUE(IsPanelShown(battle::panel::kFightTip));
  // Still the one request of the first entry; the second fight was started without the server's
  // leave.
  EXPECT_EQ(Entries(), 1);

  battle::LeaveBattle();
  ASSERT_TRUE(Changed());
  EXPECT_EQ(run.Game().GetWorld().SceneName(), "MainCity");
  // Leaving does not clear the remembered activity.
  EXPECT_EQ(Manager().BattleActivityItemData(), activity);
}

TEST_F(ActivityBattleTest, ThePanelListsAllButTheHiddenAndOnlyAnOpenOneAsksToEnter) {
  // GetActivity hands out the shared record, so this write changes what the panel reads. It comes
  // before the panel is shown, so that the list is built with the activity hidden.
  Manager().GetActivity(kBeingMade)->UseType = EActivityUseType::UnUse;
  auto* panel = framework::UIMgr::Instance().ShowPanel<UIActivityPanel>();
  ASSERT_TRUE(run.StepUntil([&] { return panel->View().IsLoaded(); }, 5));
  run.Step();
  EXPECT_EQ(panel->View().Shown(), std::vector{Manager().GetActivity(kOpen)});

  Manager().GetActivity(kBeingMade)->UseType = EActivityUseType::Dev;
  // An activity of use Dev can be chosen, but raises no hint. An unknown id, 404 below, logs an
  // error and raises none either.
  panel->View().OnSelectActivity(1, kBeingMade);
  run.Step();
  EXPECT_FALSE(IsPanelShown<game::UICommonHint>());
  run.AllowError("找不到活动配置数据");
  panel->View().OnSelectActivity(0, 404);
  run.Step();
  EXPECT_THAT(run.Errors(), testing::Contains(testing::HasSubstr("找不到活动配置数据")));
  EXPECT_FALSE(IsPanelShown<game::UICommonHint>());
  panel->View().OnSelectActivity(0, kOpen);
  run.Step();
  EXPECT_TRUE(IsPanelShown<game::UICommonHint>());
  // Choosing the open activity only brings up the hint; no request has been sent by then.
  EXPECT_EQ(Entries(), 0);
}

}  // namespace
}  // namespace emberwick::activities
