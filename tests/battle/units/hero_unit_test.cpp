/*
 * Checks heroes in a fight: how they choose and chase targets, use skills, grow with levels, join
 * and leave the team, stand as towers and stroll on show. Join adds a hero to the team and
 * CreateTower sets one up on its own, both from a record made by Record, while Dummy supplies
 * monsters to aim at. Tests then step the game and read targets, states and hit points. Units may
 * be destroyed on the way, so those that a test outlives are held by Handle.
 */
#include "battle/level/chests/scene_chest_box.h"
#include "battle/level/chests/scene_chest_manager.h"
#include "battle/level/npcs/scene_npc_manager.h"
#include "battle/support/battle_test.h"
#include "battle/units/heroes/scene_fighter_hero_unit_manager.h"
#include "battle/units/heroes/scene_hero_tower_manager.h"
#include "battle/units/heroes/show_hero_units.h"
#include "battle/units/model/model_component.h"
#include "battle/units/motion/behavior_component.h"
#include "battle/units/states/fsm_component.h"
#include "combat/abilities/skill_ability.h"
#include "engine/base/clock.h"
#include "features/heroes/hero_manager.h"

namespace emberwick::battle {
namespace {

using enum CharacterStateType;

constexpr int32_t kBram = 1001, kWren = 1002, kMira = 1003, kTobb = 1004;

class HeroUnitTest : public BattleTest {
 protected:
  static SceneFighterHeroUnitManager& Heroes() { return SceneFighterHeroUnitManager::Instance(); }
  static SceneHeroTowerManager& Towers() { return SceneHeroTowerManager::Instance(); }

  static game::HeroPtr Record(int32_t heroId, int32_t stars = 1) {
    auto hero = std::make_shared<game::HeroData>();
    hero->Init(heroId, heroId, 1, stars, true);
    return hero;
  }
  // Takes a fresh unique id from the clock, so one hero can join several times in a test.
  static SceneFighterHeroUnit& Join(int32_t heroId, int32_t stars = 1, int32_t column = 0) {
    return *Heroes().AddNewHero(Clock::Main().NewUniqueId(), Record(heroId, stars), column);
  }
  // A monster that stands still and outlasts the test.
  static SceneMonster& Dummy(Vec3 position, int64_t hp = 1'000'000) {
    SceneMonster& monster = Spawn(2001, position);
    monster.GetAttribute<LongAttribute>(EPropertyType::HpMax)->SetBase(hp);
    monster.SetHp(hp);
    return monster;
  }
};

// Rule 1 takes the nearest, 2 the farthest within reach, 3 the fewest and 4 the most hit points, 5
// the highest attack. Rule 6 finds nothing.
TEST_F(HeroUnitTest, PicksItsTargetByTheRuleOfItsRow) {
  StartFight();
  SceneMonster& near = Dummy({0, 0, 2}, 500);
  Dummy({0, 0, -2}, 500);
  SceneMonster& weak = Dummy({3, 0, 0}, 100);
  SceneMonster& tough = Dummy({-3, 0, 0}, 900);
  SceneMonster& far = Dummy({0, 0, 5}, 500);
  far.PropertyChange(EPropertyType::Attack, 5000);
  // Would win rules 2 and 3 if reach did not matter; the dead one on the next line would win 1 and
  // 3 if it still counted.
  Dummy({0, 0, 9}, 1);
  Dummy({0, 0, 1}, 1).SetHp(0);

  const std::pair<int32_t, SceneMonster*> cases[] = {{1, &near},  {2, &far}, {3, &weak},
                                                     {4, &tough}, {5, &far}, {6, nullptr}};
  for (const auto& [rule, expected] : cases) {
    // Without this the target of the previous rule could pass for an answer to the next.
    Leader().ClearAttackTarget();
    Leader().HeroInfo()->TargetMonsterType = rule;
    EXPECT_EQ(Leader().FindAttackTarget(), expected != nullptr) << rule;
    EXPECT_EQ(Leader().Target(), expected) << rule;
  }
}

TEST_F(HeroUnitTest, FightsOnlyWhileItsTeamStandsAndGoesAfterATargetThatMovedAway) {
  StartFight();
  SceneMonster& monster = Dummy({3, 0, 1});
  const int64_t full = monster.GetHp();
  Team().Move({0, 1});
  run.StepSeconds(0.5);
  // The monster is near, yet no target may be chosen while the team moves.
  EXPECT_EQ(Leader().Target(), nullptr);
  EXPECT_TRUE(Leader().Fsm().IsIn(MOVE_STATE));

  Team().StopMove();
  monster.SetPosition(Team().GetPos() + Vec3(5, 0, 0));
  ASSERT_TRUE(run.StepUntil([] { return Leader().Behavior().IsNavigation(); }, 1));
  // Moved to the other side once the leader has set out, so he harms it only if he follows it and
  // does not finish the walk to its old place.
  monster.SetPosition(Team().GetPos() + Vec3(-5, 0, 0));
  EXPECT_TRUE(run.StepUntil([&] { return monster.GetHp() < full; }, 5));
}

TEST_F(HeroUnitTest, ChestsComeBeforeGatherPointsAndThoseBeforeMonsters) {
  constexpr int32_t kCoinChest = 201, kTree = 11;
  // Changed before she joins. She must then pass over the tree and take the monster, while Tobb
  // takes the tree although the monster is nearer.
  EditRow<config::TbHeroBase>(kWren, [](config::CfgHeroBase& row) { row.IsGather = false; });
  StartFight();
  SceneFighterHeroUnit& wren = Join(kWren);
  SceneFighterHeroUnit& tobb = Join(kTobb);
  SceneMonster& monster = Dummy({0, 0, 1});
  SceneNPC* tree = SceneNpcManager::Instance().Create(kTree, {1.5f, 0, 0}, kZero);
  wren.FindAttackTarget();
  tobb.FindAttackTarget();
  EXPECT_EQ(wren.Target(), &monster);
  EXPECT_EQ(tobb.Target(), tree);

  const config::CfgChest& row = config::ConfigureManager::CfgTable().TbChest().Get(kCoinChest);
  // At 2 units the chest is farther away than both the tree and the monster, so its choice shows
  // the order of kinds and not of distance.
  const Handle<SceneChestBox> chest = SceneChestManager::Instance().CreateChestBox(row, {-2, 0, 0}, 1);
  tobb.FindAttackTarget();
  EXPECT_EQ(tobb.Target(), chest.Get());
  // The chest may be destroyed once it is opened, so the handle is asked before the chest is.
  EXPECT_TRUE(run.StepUntil([&] { return !chest || chest->IsDead(); }, 8));
}

TEST_F(HeroUnitTest, APassiveSkillAnswersLowHitPoints) {
  StartFight();
  SceneFighterHeroUnit& bram = Join(kBram, 3);
  run.Step(5);
  const int64_t half = bram.GetHp() / 2;
  bram.SetHp(half);
  // Half of the hit points is not yet low enough for the skill.
  EXPECT_EQ(bram.GetHp(), half);
  bram.SetHp(10);
  // No frame passes in between: the skill answers within SetHp itself.
  EXPECT_GT(bram.GetHp(), 100);
}

TEST_F(HeroUnitTest, ComesBackToAStandingTeamAndStopsRunning) {
  StartFight();
  Team().Move({0, 1});
  run.StepSeconds(0.2);
  Team().StopMove();
  Leader().SetPosition(Team().GetPos() + Vec3(0, 0, 9));
  run.StepSeconds(3);
  EXPECT_LT(Distance(Leader().GetPos(), Team().GetPos()), 3);
  EXPECT_TRUE(Leader().Fsm().IsIn(IDLE_STATE));
}

TEST_F(HeroUnitTest, ALevelScalesAndHealsItAndKeepsItsModel) {
  StartFight();
  SceneFighterHeroUnit& hero = Join(kWren);
  run.Step(5);
  const engine::Node* model = hero.Model().ModelObject();
  const int64_t hp = hero.GetHp();
  const int64_t attack = *hero.GetAttributeValue(EPropertyType::Attack);
  hero.SetHp(-5);
  EXPECT_EQ(hero.GetHp(), 0);

  hero.PropertyChange(EPropertyType::Level, 3);
  EXPECT_EQ(hero.GetLevel(), 3);
  // The hit points were 0 before, so the level both doubled the maximum and filled it up.
  EXPECT_EQ(hero.GetHp(), 2 * hp);
  EXPECT_EQ(hero.GetAttributeValue(EPropertyType::Attack), 2 * attack);
  EXPECT_FLOAT_EQ(hero.GetSkillCoefficient(), 1.5f);

  // A level that is also a hero's id.
  run.AllowError("GetPropertyCoefficient level is error; level: 1004");
  hero.SetLevel(kTobb);
  run.Step(5);
  // There are no coefficients for this level, so beside the logged error the hero falls back to
  // unscaled hit points. The model must stay as well, although the number would name another hero.
  EXPECT_EQ(hero.GetHp(), hp);
  EXPECT_EQ(hero.Model().ModelObject(), model);

  constexpr int64_t kBeyond32Bits = int64_t{1} << 33;
  hero.GetAttribute<LongAttribute>(EPropertyType::HpMax)->SetBase(2 * kBeyond32Bits);
  // The amount must pass through as 64 bits; cut to 32, 1 << 33 would become 0.
  hero.PropertyChange(EPropertyType::Hp, kBeyond32Bits);
  EXPECT_EQ(hero.GetHp(), kBeyond32Bits);
}

TEST_F(HeroUnitTest, ATeamHealKeepsTheHealersFacingAndWaitsForItsCooldown) {
  StartFight();
  Team().SetPosition({0, 0, 5});
  SceneFighterHeroUnit& mira = Join(kMira);
  run.Step(5);
  mira.GetCombatEntity()->HoldSkillAbility = mira.GetCombatEntity()->GetSkill(100321);
  // Faces her along z before the cast, so that a turn towards the one she heals would show below.
  mira.SetDir(kNoRotation);
  Leader().SetHp(1);

  mira.SkillCast();
  run.StepSeconds(1.5);
  EXPECT_GT(mira.GetNode()->Forward().z, 0.99f);
  const int64_t healed = Leader().GetHp();
  EXPECT_GT(healed, 1);

  mira.SkillCast();
  run.StepSeconds(1.5);
  // The second cast comes too early for the cooldown. One hit point more would mean that it went
  // through.
  EXPECT_EQ(Leader().GetHp(), healed);
}

TEST_F(HeroUnitTest, HeroesFillTheirColumnsAndAreGoneOnceDead) {
  StartFight();
  const int32_t column = Leader().GetFormationPos().ColumIndex;
  // The leader holds row 0 of this column, so the next to join gets row 1; the column beside it
  // starts again at 0.
  EXPECT_EQ(Join(kTobb, 1, column).GetFormationPos().RowIndex, 1);
  const Handle<SceneFighterHeroUnit> wren = &Join(kWren, 1, column + 1);
  EXPECT_EQ(wren->GetFormationPos().RowIndex, 0);
  // A unique id already in use is refused with an exception, even for a different hero.
  EXPECT_THROW(Heroes().AddNewHero(wren->Info()->UniqueId, Record(kMira), 0), std::invalid_argument);

  // In the frame it joined, with its model and its skills still on their way.
  wren->Dead();
  EXPECT_FALSE(wren);
  EXPECT_EQ(Heroes().GetUnitByCfgId(kWren), nullptr);
  EXPECT_EQ(Team().HeroUnitCount(), 2);
  // These frames give the loads still pending time to finish for a unit that no longer exists.
  run.Step(5);
}

// At the highest star, so that the passive skills run too.
TEST_F(HeroUnitTest, EveryHeroCastsBothSkillsAndHurtsOnFootAndFromATower) {
  StartFight();
  Leader().AutoFindDisable();
  // Out of the way and without targets, so that the damage below is the doing of the hero under
  // test.
  Leader().SetPosition({-4, 0, -3});
  for (const config::CfgHeroBase& row : config::ConfigureManager::CfgTable().TbHeroBase().DataList()) {
    const int32_t heroId = row.Id;
    for (const bool isTower : {false, true}) {
      SCOPED_TRACE(Format("hero {0}, tower {1}", heroId, static_cast<int>(isTower)));
      HeroFighter* hero =
          isTower ? Towers().CreateTower(heroId, Record(heroId, 15)) : static_cast<HeroFighter*>(&Join(heroId, 15));
      hero->SetPosition(kZero);
      // A hero on foot can walk up to the monster, while a tower stays put and needs it close by.
      SceneMonster& monster = Dummy({0, 0, isTower ? 1.7f : 5});
      const int64_t full = monster.GetHp();
      const auto isCooling = [&](int32_t slot) {
        // The id is built from hero, slot and a last digit: hero 1001 and slot 1 give 100115. A
        // skill that is cooling down has been cast.
        const combat::SkillAbility* skill = hero->GetCombatEntity()->GetSkill(heroId * 100 + slot * 10 + 5);
        return skill && skill->IsCoolDown();
      };
      ASSERT_TRUE(run.StepUntil([&] { return monster.GetHp() < full; }, 3));
      EXPECT_TRUE(run.StepUntil([&] { return isCooling(1); }, 2));
      if (!isTower) EXPECT_TRUE(run.StepUntil([&] { return isCooling(2); }, 2));
      run.StepSeconds(isTower ? 0 : 1);
      // Both go before the next round, so that no hero or target is left over from this one.
      hero->Dead();
      Monsters().Del(monster.Info()->UniqueId);
    }
  }
}

TEST_F(HeroUnitTest, ATowerStaysPutAndTakesCoinsOnlyForAnUpgradeThatHappens) {
  StartFight();
  SceneFightManager& battle = SceneFightManager::Instance();
  SceneFighterHeroTower& tower = *Towers().CreateTower(7, Record(kBram));
  tower.SetPosition({0, 0, 12});
  Dummy({4, 0, 12});
  // Returns what the tower charged: 0 means that selecting it brought no upgrade.
  const auto priceOfSelect = [&](double afterSeconds) {
    run.StepSeconds(afterSeconds);
    const int64_t coins = battle.GetCoin();
    tower.Select();
    return coins - battle.GetCoin();
  };
  battle.AddCoin(5000);
  EXPECT_EQ(priceOfSelect(0), 0);
  battle.MinusCoin(static_cast<int32_t>(battle.GetCoin()));
  // The time would allow an upgrade, but there are no coins. This refusal starts no new wait,
  // since the same request succeeds at once when there are.
  EXPECT_EQ(priceOfSelect(2.2), 0);
  battle.AddCoin(5000);
  EXPECT_EQ(priceOfSelect(0), battle.GetHeroTowerUpgradeCoin(2));
  EXPECT_EQ(priceOfSelect(1.5), 0);
  // 2.1 seconds after the last upgrade. The request refused at 1.5 did not start the wait again.
  EXPECT_EQ(priceOfSelect(0.6), battle.GetHeroTowerUpgradeCoin(3));
  // Time and the coins spent before do not matter here: the tower has reached level 3 and goes no
  // higher.
  EXPECT_EQ(priceOfSelect(2.2), 0);
  EXPECT_EQ(tower.GetLevel(), 3);
  EXPECT_EQ(Flat(tower.GetPos()), Vec3(0, 0, 12));

  EXPECT_EQ(Towers().GetUnit(Team(), 12), &tower);
  // The tower is 12 away from the team, so a reach of 12 just includes it and 11 does not.
  EXPECT_EQ(Towers().GetUnit(Team(), 11), nullptr);
  EXPECT_TRUE(Towers().ContainsTowerId(kBram));
  tower.Dead();
  // Asks by the hero's own id, not by the 7 the tower was created with.
  EXPECT_FALSE(Towers().ContainsTowerId(kBram));
}

TEST_F(HeroUnitTest, AHeroOnShowGoesHomeAfterFourWalks) {
  auto& hero = static_cast<SceneShowHeroUnit&>(*Heroes().AddShowHero(7, Record(kTobb), {5, 0, -5}));
  const Vec3 home = hero.GetPos();
  run.Step(5);
  for (int walk = 1; walk <= 5; ++walk) {
    hero.HoldFinished();
    ASSERT_TRUE(run.StepUntil([&] { return !hero.Behavior().IsNavigation(); }, 10));
    // The first four walks must end away from home, and the fifth within 0.3 of it.
    EXPECT_EQ(Distance(hero.GetPos(), home) < 0.3f, walk == 5) << walk;
  }
  // This time nobody calls HoldFinished: the hero has to set out again by itself.
  EXPECT_TRUE(run.StepUntil([&] { return hero.Behavior().IsNavigation(); }, 10));
}

}  // namespace
}  // namespace emberwick::battle
