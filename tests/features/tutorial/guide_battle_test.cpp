// A tutorial battle: it starts without its show, tells the server only of its completion, and is never fought again.
#include "app/scenes/change_map.h"
#include "battle/hud/battle_host.h"
#include "battle/level/battle_panels.h"
#include "battle/support/battle_test.h"
#include "drive/finger.h"
#include "drive/widgets.h"
#include "features/tutorial/scene_guide_manager.h"
#include "support/panels.h"

namespace emberwick::tutorial {
namespace {

class GuideBattleTest : public battle::BattleTest {
 protected:
  void AwaitChange() {
    // Waits until no map change is running, for five seconds at most. A failed ASSERT here leaves
    // only this helper, and the test body goes on.
    ASSERT_TRUE(run.StepUntil([] { return app::ChangeMap::Running() == nullptr; }, 5));
  }

  drive::Finger finger{run};
};

TEST_F(GuideBattleTest, ALostGuideBattleOffersNoSecondTryAndLeavingCompletesItsLevel) {
  ASSERT_TRUE(GuideLevels().EnterGuideScene(SceneGuideLevelMgr::FIRST_GUIDE_ID));
  AwaitChange();
  EXPECT_TRUE(Fight().IsFighting());
  EXPECT_FALSE(IsPanelShown(battle::panel::kFightTip));

  // Ends the fight as a loss at once. The steps after it give the result panel time to appear.
  Fight().Attack(nullptr, &Leader(), 1'000'000);
  run.StepSeconds(8);
  ASSERT_TRUE(IsPanelShown(battle::panel::kFightFinished));
  EXPECT_FALSE(battle::CanFightAgain());
  EXPECT_THAT(drive::FindWidgets("UIFightFinishedPanel/AgainBattle"), testing::IsEmpty());
  // Called directly, since the panel has no button for it. Even so, no map change may start.
  battle::FightAgain();
  EXPECT_EQ(app::ChangeMap::Running(), nullptr);

  finger.Tap("UIFightFinishedPanel/Exit_Btn");
  AwaitChange();
  EXPECT_EQ(engine::World::Current().SceneName(), "MainCity");
  // Leaving after a loss still reports the level as completed, exactly once, and sends no ordinary
  // battle end.
  EXPECT_EQ(run.Server().ReceivedCount("C2S_SceneGuideCompleteLevel"), 1);
  EXPECT_EQ(run.Server().ReceivedCount("C2S_BattleEnd_Test"), 0);
}

}  // namespace
}  // namespace emberwick::tutorial
