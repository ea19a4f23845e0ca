// A level of the campaign as a battle: reported to the server, and fought again after a defeat.
#include "app/scenes/change_map.h"
#include "battle/hud/battle_host.h"
#include "battle/level/battle_panels.h"
#include "battle/support/battle_test.h"
#include "drive/finger.h"
#include "features/campaign/main_level_manager.h"
#include "game/tips/tips_system_manager.h"
#include "support/panels.h"

namespace emberwick::campaign {
namespace {

class MainLevelBattleTest : public battle::BattleTest {
 protected:
  drive::Finger finger{run};
};

TEST_F(MainLevelBattleTest, AgainFightsTheLostLevelAfreshInANewScene) {
  StartFight();
  const LevelPtr level = MainLevelManager::Instance().GetLevel(kLevel);
  ASSERT_EQ(Fight().Mode()->LevelData(), level.get());
  Fight().Attack(nullptr, &Leader(), 1'000'000);
  run.StepSeconds(8);
  EXPECT_EQ(run.Server().ReceivedCount("C2S_BattleEnd_Test"), 1);

  finger.Tap("UIFightFinishedPanel/AgainBattle");
  ASSERT_TRUE(run.StepUntil([] { return app::ChangeMap::Running() == nullptr; }, 5));
  EXPECT_EQ(Fight().Mode()->LevelData(), level.get());
  EXPECT_EQ(MainLevelManager::Instance().BattleLevelData(), level);
  EXPECT_FALSE(Leader().IsDead());
  EXPECT_TRUE(IsPanelShown(battle::panel::kFightTip));
  EXPECT_FALSE(IsPanelShown(battle::panel::kFightFinished));

  battle::LeaveBattle();
  ASSERT_TRUE(run.StepUntil([] { return app::ChangeMap::Running() == nullptr; }, 5));
  EXPECT_EQ(MainLevelManager::Instance().BattleLevelData(), nullptr);
  EXPECT_EQ(run.Server().ReceivedCount("C2S_BattleEnd_Test"), 1);
}

// Each way to grow stronger that a defeat suggests leads, back in the city, to the heroes' page of the main screen.
TEST_F(MainLevelBattleTest, ADefeatsSuggestionLeadsToTheHeroesPageInTheCity) {
  StartFight();
  Fight().Attack(nullptr, &Leader(), 1'000'000);
  run.StepSeconds(8);
  finger.Tap("UIFightFinishedPanel/Stars/AbilityFunction");
  ASSERT_TRUE(run.StepUntil([] { return app::ChangeMap::Running() == nullptr; }, 5));
  run.StepSeconds(1);
  EXPECT_TRUE(IsPanelShown("UIMainPanel"));
  EXPECT_TRUE(IsPanelShown("UIHeroListPanel"));
  EXPECT_FALSE(game::TipsSystemManager::Instance().HaveCheckOpenUI());
}

}  // namespace
}  // namespace emberwick::campaign
