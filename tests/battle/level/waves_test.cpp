/*
 * Checks the two ways a level brings in its units: waves parsed from JSON and monster points in a
 * scene file. WavesTest starts a fight in which the team does not attack, so the number of living
 * monsters follows from the spawning and from the kills a test makes itself. The last two tests
 * build on LevelTest directly, because they need a scene file and their own way into the fight.
 */
#include "battle/level/chests/scene_chest_manager.h"
#include "battle/level/level_test.h"

namespace emberwick::battle {
namespace {

using framework::EGameEventEnum;
using testing::ElementsAre;

class WavesTest : public LevelTest {
 protected:
  // With the attack stopped and the leader beyond harm, monsters can stand around for seconds
  // without a fight changing the counts.
  WavesTest() {
    StartFight();
    Team().StopAttack();
    Leader().ForbidUnderAttack(true);
  }

  static void Run(const std::string& waves, float difficulty = 1) {
    Fight().WaveManager().InitWave(difficulty, config::WaveConfigData::Parse(waves));
    Fight().WaveManager().StartSpawn();
  }
};

TEST_F(WavesTest, AreAnnouncedThenStartedEvenWithoutAPause) {
  std::vector<std::string> heard;
  auto& events = framework::GameEventController::Instance();
  events.AddEvent(EGameEventEnum::SceneComingWave,
                  {this, [&](int32_t n) { heard.push_back(Format("coming {0}", n)); }});
  events.AddEvent(EGameEventEnum::SceneStartWave, {this, [&](int32_t n) { heard.push_back(Format("start {0}", n)); }});
  Run(R"({"WaveData": [{"Duration": 1}, {"Duration": 1}]})");
  run.StepSeconds(4);
  // The number announced is that of the waves already started, so the end of the last wave still
  // announces 2 although no third one follows.
  EXPECT_THAT(heard, ElementsAre("coming 0", "start 1", "coming 1", "start 2", "coming 2"));
  EXPECT_FALSE(Fight().WaveManager().HasWave());
  // The callbacks hold references to the local list, so they must go before it does.
  events.RemoveEventsOf(this);
}

TEST_F(WavesTest, AFixedGeneratorKeepsItsTimesAndTakesItsUnitsAlong) {
  Run(R"({"WaveEndWaitTime": 1, "WaveData": [{"Duration": 6, "Generators": [
    {"SPosX": 18, "TPosX": 18, "StartDelayTime": 1, "IntervalTime": 1, "TotalUnitNum": 3, "IsDestroySceneUnit": 1,
     "TotalWeight": 50, "MonsterWeight": [{"MonsterID": 2001}]},
    {"SPosX": -18, "OnceSpawn": 1, "StartDelayTime": 9, "IsDestroySceneUnit": 1, "TotalWeight": 50,
     "ChestWeight": [{"ChestID": 201}]}]}]})",
      2);
  // Checked before a single frame: a generator that spawns once ignores its start delay, here 9
  // seconds in a wave of 6.
  EXPECT_EQ(SceneChestManager::Instance().GetChest().size(), 1u);
  std::vector<size_t> counts;
  run.StepSeconds(0.5);
  // Samples at 0.5, 1.5, 2.5, 3.5 and 4.5 seconds. With a delay and an interval of 1 second the
  // three monsters come at 1, 2 and 3.
  for (int second = 0; second < 5; ++second, run.StepSeconds(1)) counts.push_back(LivingMonsters());
  EXPECT_THAT(counts, ElementsAre(0, 1, 2, 3, 3));
  // Difficulty 2 is expected to give three times the base hit points of the table, not twice.
  EXPECT_EQ(Monsters().GetMonsterList()[0]->GetHp(),
            3 * config::ConfigureManager::CfgTable().TbMonsterBase().Get(kGloomling).BaseHp);

  // Now 6.5 seconds in: the wave of 6 is over and has taken its monsters and its chest along,
  // before the further second of waiting has passed.
  run.StepSeconds(1);
  EXPECT_EQ(LivingMonsters(), 0u);
  EXPECT_TRUE(SceneChestManager::Instance().GetChest().empty());
}

TEST_F(WavesTest, ARandomGeneratorRefillsItsCircleOneAFrame) {
  Run(R"({"WaveData": [{"Generators": [{"GeneratorType": 1, "TotalUnitNum": 5, "SpawnDistance": 9, "TotalWeight": 50,
                                        "MonsterWeight": [{"MonsterID": 2001}]}]}]})");
  run.Step(2);
  EXPECT_EQ(LivingMonsters(), 2u);
  EXPECT_NEAR(Distance(Monsters().GetMonsterList()[1]->GetPos(), Team().GetPos()), 9, 0.2);
  run.Step(10);
  EXPECT_EQ(LivingMonsters(), 5u);
  Kill(*Monsters().GetMonsterList()[0]);
  Kill(*Monsters().GetMonsterList()[1]);
  // The total of 5 bounds those alive at one time, not those ever spawned, so both dead are made
  // up for.
  run.Step(10);
  EXPECT_EQ(LivingMonsters(), 5u);
}

TEST_F(WavesTest, AMissingOrMalformedFileIsLogged) {
  run.AllowError("wave_77");
  // This one is valid JSON of the wrong shape, a number where a list belongs, so it gets past the
  // lookup and fails in the parsing.
  engine::World::Current().Assets().Add<engine::TextAsset>(
      "wave_778", std::make_shared<engine::TextAsset>(engine::TextAsset{"wave_778", R"({"WaveData": 3})"}));
  EXPECT_FALSE(WaveManager::Load(777));
  EXPECT_FALSE(WaveManager::Load(778));
  run.Step();
  EXPECT_THAT(run.Errors(), testing::IsSupersetOf({testing::HasSubstr("无法找到波次配置表文件 wave_777.json"),
                                                   testing::HasSubstr("解析波次数据 wave_778.json 出错")}));
}

TEST_F(LevelTest, AMonsterPointsFirstMonstersWaitForTheFight) {
  EnterScene(R"({"Monsters": [{"id": 2001, "y": 600, "num": 1}]})");
  Team().StopAttack();
  run.StepSeconds(2);
  const SceneMonster& monster = *Monsters().GetMonsterList().at(0);
  // Points are given in hundredths and their y is the world's z: 600 becomes 6.
  EXPECT_NEAR(monster.GetPos().z, 6, 0.01);
  Fight().ReadyToGo();
  run.StepSeconds(3.5);
  EXPECT_TRUE(monster.AttackTarget);
}

TEST_F(LevelTest, AMonsterPointReplacesItsDeadTogether) {
  StartFight(R"({"Monsters": [{"id": 2001, "x": 1800, "y": 1800, "radius": 1, "num": 3, "intervalTime": 2000},
                              {"id": 2103, "x": -1800, "y": -1800, "num": 1, "intervalTime": 1000}]})");
  const std::vector<SceneMonster*> first = Monsters().GetMonsterList();
  ASSERT_EQ(first.size(), 4u);
  Kill(*first[0]);
  Kill(*first[3]);
  run.StepSeconds(1.5);
  Kill(*first[1]);
  EXPECT_EQ(LivingMonsters(), 1u);
  // That makes 2.1 seconds since the first death and 0.6 since the second in the row. Both are
  // back, so the interval of 2000 milliseconds runs from the first death and replaces all that are
  // missing by then.
  run.StepSeconds(0.6);
  // The elite's row does not revive.
  EXPECT_EQ(LivingMonsters(), 3u);
}

}  // namespace
}  // namespace emberwick::battle
