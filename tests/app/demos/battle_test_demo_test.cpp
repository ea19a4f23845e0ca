// The battle-test demo: a whole battle of the scene's own heroes, monsters and chests, with no login and no server.
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <set>

#include "battle/level/chests/scene_chest_box.h"
#include "battle/level/chests/scene_chest_manager.h"
#include "battle/level/scene_fight_manager.h"
#include "battle/units/heroes/scene_fighter_hero_unit_manager.h"
#include "battle/units/monsters/scene_monster_manager.h"
#include "battle/units/team/team_unit_manager.h"
#include "demo/battle_test.h"
#include "drive/game_run.h"
#include "game/role/hero_roster.h"

namespace emberwick::demo {
namespace {

using battle::SceneMonsterManager;
using combat::EPropertyType;
using testing::ElementsAre;
using testing::Pair;

class BattleTestDemo : public testing::Test {
 protected:
  BattleTestDemo() {
    run.LaunchDemo("battle-test");
    if (!run.StepUntil([] { return battle::MainTeam() && !MonsterList().empty(); }, 10)) {
      ADD_FAILURE() << "the battle test did not set up its field";
    }
  }

  static const std::vector<battle::SceneMonster*>& MonsterList() {
    return SceneMonsterManager::Instance().GetMonsterList();
  }

  // The distinct x and z of these units to the nearest unit, with how many stand on each. The team at the origin
  // may already have nudged the monster that stands there.
  template <class Units>
  static std::pair<std::map<float, int>, std::map<float, int>> Grid(const Units& units) {
    std::map<float, int> xs, zs;
    for (const auto* unit : units) {
      ++xs[std::round(unit->GetPos().x)];
      ++zs[std::round(unit->GetPos().z)];
    }
    return {xs, zs};
  }

  drive::GameRun run;
};

TEST_F(BattleTestDemo, FieldsMonstersEveryTenUnitsAndChestsEveryFifteen) {
  const auto [monsterXs, monsterZs] = Grid(MonsterList());
  EXPECT_THAT(monsterXs, ElementsAre(Pair(0, 5), Pair(10, 5), Pair(20, 5), Pair(30, 5), Pair(40, 5)));
  EXPECT_THAT(monsterZs, ElementsAre(Pair(0, 5), Pair(10, 5), Pair(20, 5), Pair(30, 5), Pair(40, 5)));
  const auto [chestXs, chestZs] = Grid(battle::SceneChestManager::Instance().GetChest());
  EXPECT_THAT(chestXs, ElementsAre(Pair(0, 5), Pair(15, 5), Pair(30, 5), Pair(45, 5), Pair(60, 5)));
  EXPECT_THAT(chestZs, ElementsAre(Pair(0, 5), Pair(15, 5), Pair(30, 5), Pair(45, 5), Pair(60, 5)));
  for (const auto* monster : MonsterList()) {
    EXPECT_EQ(monster->Info()->ConfigId, 103001);
    EXPECT_EQ(monster->GetHp(), 170);
  }
}

TEST_F(BattleTestDemo, GivesEveryHeroAndEveryUnitAnIdOfItsOwnOnASteppedClock) {
  // The battle's table of heroes takes no id twice, so all five stand only if their ids differ.
  ASSERT_EQ(battle::SceneFighterHeroUnitManager::Instance().GetHeroList().size(), 5);
  std::set<int64_t> heroIds;
  for (const game::HeroPtr& hero : game::Roster().GetBattleHeroList()) heroIds.insert(hero->Id);
  EXPECT_EQ(heroIds.size(), 5);
  std::set<int64_t> fieldIds;
  for (const auto* monster : MonsterList()) fieldIds.insert(monster->Info()->UniqueId);
  for (const auto* chest : battle::SceneChestManager::Instance().GetChest()) fieldIds.insert(chest->Info()->UniqueId);
  EXPECT_EQ(fieldIds.size(), 50);
}

TEST_F(BattleTestDemo, ScalesTheRowsValuesRoundingHalvesToEven) {
  // 170, 34 and 2 times 1.25 give 212.5, 42.5 and 2.5; times 1.75, 297.5, 59.5 and 3.5.
  const struct {
    float multiplier;
    int64_t hp;
    int64_t attack;
    int64_t defence;
  } kCases[] = {{1.25f, 212, 42, 2}, {1.75f, 298, 60, 4}};
  for (const auto& one : kCases) {
    SceneMonsterManager::Instance().DestroyObject();
    HeroTest::Instance()->LoadLevelMonster(one.multiplier);
    ASSERT_EQ(MonsterList().size(), 25);
    const auto& monster = *MonsterList().front();
    EXPECT_EQ(monster.GetHp(), one.hp) << one.multiplier;
    EXPECT_EQ(monster.GetAttributeValue(EPropertyType::Attack), one.attack) << one.multiplier;
    EXPECT_EQ(monster.GetAttributeValue(EPropertyType::Defence), one.defence) << one.multiplier;
  }
}

TEST_F(BattleTestDemo, StartsItsOwnLevelWithTheBattlesScreens) {
  battle::SceneFightManager& fight = battle::SceneFightManager::Instance();
  ASSERT_TRUE(run.StepUntil([&] { return fight.IsFighting(); }, 10));
  EXPECT_EQ(fight.BattleTime(), 3600);
  EXPECT_EQ(fight.LevelName(), "Battle Test");
  EXPECT_TRUE(run.StepUntil([] { return engine::World::Current().Find("UIJoyStickPanel") != nullptr; }, 10));
  EXPECT_NE(engine::World::Current().Find("UIFightMainPanel"), nullptr);
}

}  // namespace
}  // namespace emberwick::demo
