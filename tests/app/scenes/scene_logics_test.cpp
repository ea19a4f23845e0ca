/*
 * Checks what a change of scene leaves standing: how many hero units the world holds, who leads,
 * which monsters the scene's JSON placed and which errors were logged. A change may take many
 * frames, so ChangeTo steps the run until none is running before a test looks at the world. The
 * tests of broken data must name the errors they expect with AllowError before the change that
 * logs them. The parser is also tested alone, without a running game.
 */
#include "app/scenes/change_map.h"
#include "battle/level/scene_config_data.h"
#include "battle/support/battle_test.h"
#include "battle/units/heroes/scene_fighter_hero_unit_manager.h"
#include "features/campaign/main_level_battle_mode.h"
#include "features/campaign/main_level_manager.h"
#include "features/heroes/hero_manager.h"

namespace emberwick::battle {
namespace {

using testing::Contains;
using testing::HasSubstr;

class SceneLogicsTest : public BattleTest {
 protected:
  // ASSERT_TRUE leaves only this helper: when the change does not end within the limit of 5, the
  // failure is recorded and the calling test still goes on.
  void ChangeTo(std::shared_ptr<game::BattleMode> mode, int32_t sceneId) {
    app::SceneLogic::ChangeMap(std::move(mode), sceneId);
    ASSERT_TRUE(run.StepUntil([] { return !app::ChangeMap::Running(); }, 5));
  }
  static size_t HeroesInScene() { return engine::World::Current().FindAll<SceneFighterHeroUnit>().size(); }
};

TEST(SceneConfigDataTest, ReadsNestedRecordsAndConvertsHundredths) {
  const SceneConfigData scene = SceneConfigData::Parse(R"({"Width": 3, "Triggers": [{"x": 1250, "y": -300, "ry": 9000,
      "TriggerConfigs": [{"ExecuteType": 2, "SceneObjectParams": [{"Position": {"z": 1.5}}]}]}]})");
  // A trigger's numbers are hundredths: x 1250 is 12.5, y -300 is -3 along the world's z, and ry
  // 9000 is a quarter turn from forward to right. The nested Position is read unscaled, and the
  // parts it leaves out are 0.
  const SceneTriggerPointData& trigger = scene.Triggers.at(0);
  EXPECT_LT(Distance(trigger.Position(), {12.5f, 0, -3}), 1e-5f);
  EXPECT_LT(Distance(trigger.Rotation() * kForward, kRight), 1e-5f);
  EXPECT_EQ(trigger.TriggerConfigs.at(0).ExecuteType, TriggerExecuteType::GenerateTrap);
  EXPECT_EQ(trigger.TriggerConfigs.at(0).SceneObjectParams.at(0).Position, Vec3(0, 0, 1.5f));
}

TEST_F(SceneLogicsTest, TheCityShowsTheWholeGroupAndABattleStartsWithItsFirstHero) {
  EXPECT_EQ(HeroesInScene(), 3u);
  EXPECT_EQ(Team().HeroUnitCount(), 1);
  EXPECT_FALSE(Team().IsBattleMode());

  EnterScene(R"({"Monsters": [{"id": 2001, "x": 1200, "y": 0, "radius": 1, "num": 3}]})");
  EXPECT_EQ(HeroesInScene(), 1u);
  EXPECT_EQ(Leader().Info()->ConfigId, 1001);
  ASSERT_EQ(Monsters().GetMonsterList().size(), 3u);
  EXPECT_LT(Distance(Monsters().GetMonsterList()[0]->GetPos(), {12, 0, 0}), 3);
}

TEST_F(SceneLogicsTest, ABrokenSceneFileLeavesTheTeamInAnEmptyScene) {
  run.AllowError("scene_9999.json");
  EnterScene(R"({"Monsters": 7})");
  EXPECT_THAT(run.Errors(), Contains(HasSubstr("解析场景数据 scene_9999.json 出错，请确认数据")));
  EXPECT_EQ(Team().HeroUnitCount(), 1);
}

TEST_F(SceneLogicsTest, ASceneWithoutARowLeadsToTheCity) {
  run.AllowError("scene 777 has no row");
  EnterScene();
  ChangeTo(std::make_shared<campaign::MainLevelBattleMode>(campaign::MainLevelManager::Instance().GetLevel(1)), 777);
  EXPECT_EQ(app::SceneLogic::Current()->SceneType(), app::ESceneLogicType::MainCity);
  EXPECT_EQ(engine::World::Current().SceneName(), "MainCity");
}

TEST_F(SceneLogicsTest, TheCityDoesWithoutMusicBirthPointsOrHeroes) {
  for (const char* error : {"no music row", "too few birth points", "GetBattleHeroList"}) run.AllowError(error);
  EditRow<config::TbSceneBase>(1, [](config::CfgSceneBase& row) {
    row.BgmCfgId = 99;
    // One birth point is left for a group of three, yet two heroes appear: the shortage costs a
    // hero and not the whole change.
    row.BirthRandom.resize(1);
  });
  ChangeTo(nullptr, 1);
  EXPECT_EQ(HeroesInScene(), 2u);
  EXPECT_EQ(run.Errors().size(), 2u);

  heroes::RoleHeroes().OnLogout();
  ChangeTo(nullptr, 1);
  EXPECT_EQ(HeroesInScene(), 0u);
  // A team without any hero counts as dead.
  EXPECT_TRUE(Team().IsAllHeroDead());
}

}  // namespace
}  // namespace emberwick::battle
