/*
 * Plays level triggers in a running fight and checks when their conditions count as met, when
 * their actions run and what those actions put into the scene. Conditions are first tried alone,
 * fed with keys by hand. For the rest the fixture starts an empty fight and writes the InternalId
 * of each executed action into ran. Tests add triggers round the origin, where the team starts, or
 * far from it, then step the run and compare ran, the managers' lists and the logged errors.
 */
#include "battle/level/chests/scene_chest_manager.h"
#include "battle/level/npcs/scene_npc_manager.h"
#include "battle/level/obstacles/scene_obstacle_manager.h"
#include "battle/level/traps/scene_trap_manager.h"
#include "battle/level/triggers/scene_trigger_manager.h"
#include "battle/support/battle_test.h"
#include "framework/core/text/localization_manager.h"

namespace emberwick::battle {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using testing::ElementsAre;
using enum TriggerExecuteType;

// Each record is offered the keys 1, 2, 1, 2, 1 in turn. A kind with a key counts matches: key 2
// wanted twice is met at the fourth offer, key 1 wanted twice at the third. The chest and gather
// kinds take their first number as the count and accept whatever key comes, so the 9 behind it has
// no effect.
TEST(TriggerConditionTest, CountsWhatItsKindAsksFor) {
  using enum TriggerCheckType;
  const struct {
    TriggerCondition record;
    size_t needed;
  } cases[] = {{{KillMonsterCountByType, 2, 2}, 4}, {{KillMonsterCountById, 1, 2}, 3}, {{TouchTrapCountById, 2, 1}, 2},
               {{TouchTrapCountByType, 1, 1}, 1},   {{OpenChestCount, 3, 9}, 3},       {{GatherObjCount, 2, 9}, 2}};
  for (const auto& [record, needed] : cases) {
    auto condition = SceneTriggerExecuteCondition::CreateCondition(record).value();
    size_t offered = 0;
    for (const int32_t key : {1, 2, 1, 2, 1}) {
      condition.ProcessUpdate(key);
      // Checked after each key, so a condition that is met too early fails as well as one that
      // does not stay met.
      EXPECT_EQ(condition.Check(), ++offered >= needed) << static_cast<int>(record.CheckType);
    }
  }
}

class TriggersTest : public BattleTest {
 protected:
  void SetUp() override {
    StartFight();
    GameEventController::Instance().AddEvent(
        EGameEventEnum::SceneTriggerExecute,
        {&listener, [this](const TriggerExecuter& executer) { ran.push_back(executer.InternalId()); }});
  }

  // The id goes into both GenerateId and the object's own parameters, so one helper serves actions
  // that read either. Count is 2, which the monster totals further down build on.
  static TriggerConfig Action(TriggerExecuteType type, int32_t id = 0, float delay = 0) {
    return {.IsToggle = true,
            .ExecuteType = type,
            .DelayTime = delay,
            .GenerateId = id,
            .SceneObjectParams = {{.Id = id, .Position = {0, 0, 17}, .Radius = 2, .Count = 2}}};
  }
  // A sphere round the hero, unless `x` moves it away.
  static SceneTrigger* Add(int32_t id, std::vector<TriggerConfig> actions,
                           std::vector<TriggerCondition> conditions = {}, int32_t x = 0) {
    SceneTriggerPointData point{.type = 1,
                                .radius = 300,
                                .IsInitActive = true,
                                .TriggerConfigs = std::move(actions),
                                .TriggerConditions = std::move(conditions)};
    point.id = id;
    point.x = x;
    return SceneTriggerManager::Instance().Add(point);
  }
  // Spawns far from the team and takes exactly the hit points the monster has, with no attacker.
  // The frames after the blow let the death be handled before the caller goes on.
  void Kill(int32_t monsterId) {
    SceneMonster& monster = Spawn(monsterId, {-15, 0, 0});
    run.Step(2);
    SceneFightManager::Instance().Attack(nullptr, &monster, monster.GetHp());
    run.Step(2);
  }

  Object listener;
  std::vector<int32_t> ran;
};

TEST_F(TriggersTest, OnlyAHeroStartsItAndEachActionRunsOnceAfterItsDelay) {
  const SceneTrigger* away = Add(1, {Action(SceneGuideStep)}, {}, 1500);
  // A monster stands at the far trigger and no hero does, so that trigger must not even begin its
  // check.
  Spawn(2001, {15, 0, 0});
  // Actions are numbered by their place from 1. The default one in second place uses up number 2
  // without running, hence 3 and 4 at once and 1 after its delay of a second.
  SceneTrigger* trigger = Add(2, {Action(SceneGuideStep, 0, 1), {}, Action(SectionStep), Action(SceneGuideStep)});
  run.StepSeconds(0.5);
  EXPECT_THAT(ran, ElementsAre(3, 4));
  // Starting by hand while the first action still waits must not run 3 and 4 a second time.
  trigger->StartExecute();
  run.StepSeconds(0.8);
  EXPECT_FALSE(trigger->IsTriggerOver());
  run.StepSeconds(0.3);
  EXPECT_THAT(ran, ElementsAre(3, 4, 1));
  EXPECT_TRUE(trigger->IsTriggerOver());
  EXPECT_FALSE(away->IsBeginCheck());
}

TEST_F(TriggersTest, ActionsPlaceWhatTheyName) {
  run.AllowError("DeleteChestBox");
  run.AllowError("m_levelAttributeMultiplier");
  std::string tip;
  GameEventController::Instance().AddEvent(EGameEventEnum::SceneCenterTip,
                                           {&listener, [&](const std::string& text, float) { tip = text; }});
  TriggerConfig picks = Action(Monster, 2002);
  picks.GenerateType = TriggerGenerateType::RandomList;
  picks.RandomCount = 3;
  TriggerConfig text = Action(ShowText);
  text.ShowTextContent = "thorn_path_ambush";
  Add(1, {Action(Monster, 2001), picks, Action(GenerateChestBox, 201), Action(GenerateTrap, 1),
          Action(GenerateGather, 11), Action(DeleteChestBox), Action(GenerateObstacle, 3), text});
  // The wait ends with the first action that reports, so the actions without a delay must all have
  // done their work by then.
  ASSERT_TRUE(run.StepUntil([&] { return !ran.empty(); }, 1));

  // The plain action places its Count of 2; the random one draws three times and places 2 for each
  // draw, which makes 6.
  EXPECT_EQ(Monsters().GetMonsterList().size(), 2u + 6u);
  EXPECT_EQ(SceneChestManager::Instance().GetChest().size(), 1u);
  EXPECT_EQ(SceneTrapManager::Instance().GetList().size(), 1u);
  EXPECT_EQ(SceneNpcManager::Instance().GetList().size(), 1u);
  EXPECT_EQ(SceneObstacleManager::Instance().GetList().size(), 1u);
  EXPECT_EQ(tip, framework::Localize("thorn_path_ambush"));
  // The delete action here ends in a logged error, and the chest placed before it is still counted
  // above.
  EXPECT_THAT(run.Errors(), testing::Contains(testing::HasSubstr("DeleteChestBox")));
}

// The counter needs two kills of 2001 and stands too far off to be touched. Of the five kills of
// that monster the first and third fall while it is off, the second and fourth are counted, and
// the last comes after it is over.
TEST_F(TriggersTest, CountsOnlyWhileSwitchedOnAndKeepsItsCount) {
  run.AllowError("KillMonsterCountById trigger id:1 StartExecute");
  const SceneTrigger* counter =
      Add(1, {Action(SectionStep)}, {{TriggerCheckType::KillMonsterCountById, 2001, 2}}, 1500);
  // Id 1 belongs to the counter, and each switch is a new trigger that needs an id of its own,
  // since a repeated one is logged as an error.
  int32_t nextId = 2;
  const auto switchIt = [&](TriggerExecuteType type) {
    Add(nextId++, {Action(type, 1)});
    run.Step(5);
  };
  Kill(2001);
  switchIt(ActiveTrigger);
  Kill(2001);
  Kill(2002);
  switchIt(DeactiveTrigger);
  Kill(2001);
  switchIt(ActiveTrigger);
  // The count is still 1 here: the kill of 2002 has the wrong id, and switching off and on neither
  // added to the count nor cleared it.
  EXPECT_FALSE(counter->IsTriggerOver());
  Kill(2001);
  EXPECT_TRUE(counter->IsTriggerOver());
  Kill(2001);
  // The start of the counter logs the allowed error, so a single entry shows that the fifth kill
  // did not start it again.
  EXPECT_EQ(run.Errors().size(), 1u);
}

TEST_F(TriggersTest, ADuplicateIdIsReportedAndGoesWithTheScene) {
  run.AllowError("重复的场景唯一Id:1");
  const SceneTrigger* first = Add(1, {Action(SectionStep)}, {}, 1500);
  Add(1, {Action(SectionStep)}, {}, 1500);
  run.Step();
  EXPECT_EQ(run.Errors().size(), 1u);
  EXPECT_EQ(SceneTriggerManager::Instance().Get(1), first);
  drive::LeaveLevel(run);
  // Searches the world and not the manager's ids, so it would also find the second trigger, which
  // Get does not return.
  EXPECT_THAT(engine::World::Current().FindAll<SceneTrigger>(true), testing::IsEmpty());
}

}  // namespace
}  // namespace emberwick::battle
