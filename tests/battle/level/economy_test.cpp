/*
 * Plays through the economy of a battle: prices, item stacks, coins, chests, towers and drops. A
 * typical test edits table rows, starts a scene or a fight from a small JSON layout, acts on it,
 * steps the clock and reads the result back. Chests and drops are looked up live, so an index or a
 * count refers to what is in the scene at that moment.
 */
#include "battle/hud/heads/chest_heads.h"
#include "battle/level/battle_panels.h"
#include "battle/level/chests/scene_chest_manager.h"
#include "battle/level/chests/scene_hero_chest_box.h"
#include "battle/level/drops/scene_drop_item.h"
#include "battle/level/drops/scene_drop_item_manager.h"
#include "battle/level/level_test.h"
#include "battle/units/heroes/scene_hero_tower_manager.h"
#include "config/constant_ids.h"
#include "config/generated/constants.h"
#include "config/generated/items.h"

namespace emberwick::battle {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr int32_t kCoin = 80010001;
constexpr int32_t kWood = 80040002;
constexpr int32_t kLampOil = 200101;
constexpr int32_t kHealBuff = 1010202;

class EconomyTest : public LevelTest {
 protected:
  static void SetPrices(int32_t constant, std::vector<int32_t> prices) {
    EditRow<config::TbConstDefine>(constant, [&](auto& row) { row.ValueList = prices; });
  }

  static std::vector<int32_t> Stacks(int32_t itemId) {
    std::vector<int32_t> counts;
    for (const auto& stack : Team().PackageManager().GetItemList(itemId)) counts.push_back(stack->Count);
    return counts;
  }

  static std::vector<int32_t> Ids(const game::HeroList& cards) {
    std::vector<int32_t> ids;
    for (const auto& hero : cards) ids.push_back(hero->CfgId);
    return ids;
  }

  // Looked up anew on each call, so after a step the same index may mean a different chest.
  static SceneChestBox& Chest(size_t index) { return *SceneChestManager::Instance().GetChest().at(index); }
  static size_t Drops() { return engine::World::Current().FindAll<SceneDropItem>().size(); }

  static void Drop(int32_t id, int32_t count, Vec3 place) {
    SceneDropItemData drop(id, count);
    // The record is copied into the list below, so it has to be initialised before that.
    drop.Init();
    SceneDropItemManager::Instance().DropItem(place, {drop});
  }
};

TEST_F(EconomyTest, PricesEndWithTheirLists) {
  SetPrices(config::constant::kHeroChestPrices, {3, 5});
  SetPrices(config::constant::kTowerUpgradePrices, {30});
  SetPrices(config::constant::kBuffPrices, {7, 8});
  EnterScene();
  const auto prices = [](auto price) {
    return std::vector{(Fight().*price)(-1), (Fight().*price)(0), (Fight().*price)(1), (Fight().*price)(2),
                       (Fight().*price)(3)};
  };
  // Each list starts at a different number: chest prices at 1, tower upgrades at 2 and buffs at 0.
  // Outside its list a price is 999, except that buffs repeat their last one, here 8.
  EXPECT_THAT(prices(&BattleEconomy::GetOpenChestNeedCoin), ElementsAre(999, 999, 3, 5, 999));
  EXPECT_THAT(prices(&BattleEconomy::GetHeroTowerUpgradeCoin), ElementsAre(999, 999, 999, 30, 999));
  EXPECT_THAT(prices(&BattleEconomy::GetBuyBuffNeedCoin), ElementsAre(999, 7, 8, 8, 8));
  SetPrices(config::constant::kBuffPrices, {});
  // The emptied list is checked in a restarted scene. With no last price to repeat, even the first
  // buff costs 999.
  Restart();
  EXPECT_EQ(Fight().GetBuyBuffNeedCoin(0), 999);
}

TEST_F(EconomyTest, ItemsStackAndLeaveTheSmallestStacksFirst) {
  EditRow<config::TbItemBase>(kWood, [](auto& row) { row.OverlapMax = 5; });
  EnterScene();
  Fight().AddItem(kWood, 4, false);
  // 4 + 7 = 11 fills the first stack, then a second, and leaves 1 over.
  Fight().AddItem(kWood, 7, false);
  EXPECT_THAT(Stacks(kWood), ElementsAre(5, 5, 1));
  // The stack of 1 goes first, then 2 come off a stack of 5, which leaves 3 and 5.
  Fight().RemoveItem(kWood, 3);
  EXPECT_THAT(Stacks(kWood), ElementsAre(3, 5));

  Fight().AddItem(kCoin, 4, false);
  Fight().AddItem(kLampOil, 2, false);
  // Coins are kept as a balance and never appear as a stack.
  EXPECT_THAT(Stacks(kCoin), testing::IsEmpty());
  EXPECT_EQ(Fight().AddPackageItemCount(), 2);
  // A negative amount changes nothing, and taking 10 from 4 stops at 0.
  Fight().MinusCoin(-5);
  EXPECT_EQ(Fight().GetCoin(), 4);
  Fight().MinusCoin(10);
  EXPECT_EQ(Fight().GetCoin(), 0);
}

TEST_F(EconomyTest, AHeroChestNeedsItsPriceAndComesBackAfterWholeSeconds) {
  // 3000 stands for three seconds: the chest is still gone at 2.9 and back by 3.1.
  EditRow<config::TbChest>(101, [](auto& row) { row.Revive.ReviveValue = 3000; });
  StartFight(R"({"Chests": [{"id": 101, "x": 900}]})");
  Fight().AddCoin(SceneChestBox::HeroChestPrice() - 1);
  Chest(0).OpenChestBox();
  EXPECT_FALSE(Chest(0).IsDead());

  Fight().AddCoin(1);
  Chest(0).OpenChestBox();
  EXPECT_EQ(Fight().GetCoin(), 0);
  run.StepSeconds(2.9);
  EXPECT_TRUE(IsPanelShown(panel::kHeroSelect));
  EXPECT_TRUE(Chest(0).IsDead());
  run.StepSeconds(0.2);
  EXPECT_FALSE(Chest(0).IsDead());
}

TEST_F(EconomyTest, CardsLeaveOutWhoCannotGainAndTheLastTowerRemovesTheSites) {
  StartFight(R"({"Chests": [{"id": 301, "x": 900}, {"id": 301, "x": -900}, {"id": 301, "y": 900}]})");
  FightHeroManager& cards = Fight().FightHeroManager();
  for (int pick = 0; pick < 5; ++pick) Fight().GenerateSceneHeroUnit(1001);
  EXPECT_EQ(Leader().GetLevel(), FightHeroManager::MaxBattleLevel());
  // The leader starts at level 1, so the picks that count are one fewer than the level reached.
  EXPECT_EQ(Fight().OpenHeroCount(), FightHeroManager::MaxBattleLevel() - 1);
  EXPECT_THAT(Ids(cards.GenerateHero()), UnorderedElementsAre(1002, 1003));

  Fight().GenerateSceneHeroTower(Chest(0).Info()->UniqueId, 1002);
  EXPECT_THAT(Ids(cards.GenerateHeroTower()), ElementsAre(1003));
  // Index 1 is still the site at x -900, so building the first tower must leave its site in the
  // list. Layout positions are hundredths of world units, which puts this tower at -9.
  Fight().GenerateSceneHeroTower(Chest(1).Info()->UniqueId, 1003);
  EXPECT_NEAR(SceneHeroTowerManager::Instance().UnitList().at(1)->GetPos().x, -9, 0.01);
  // The third site goes too, although nothing was built on it, because no hero is left for a
  // tower.
  EXPECT_TRUE(SceneChestManager::Instance().GetChest().empty());
}

TEST_F(EconomyTest, TheUpgradeChestRaisesALoneLeaderAndIsIdleWithoutOne) {
  EditRow<config::TbChest>(401, [](auto& row) { row.Revive.ReviveValue = 1; });
  StartFight(R"({"Chests": [{"id": 401, "x": 900}]})");
  Fight().AddCoin(500);
  Chest(0).OpenChestBox();
  EXPECT_EQ(Leader().GetLevel(), 2);
  EXPECT_EQ(Fight().GetCoin(), 500 - Fight().GetHeroTowerUpgradeCoin(2));

  Leader().Dead();
  // The balance is now at least 1000, enough for the price of 999, so the chest stays shut for
  // want of a leader and not of coins.
  Fight().AddCoin(1000);
  run.StepSeconds(1.1);
  EXPECT_EQ(static_cast<SceneHeroChestBox&>(Chest(0)).Price(), 999);
  Chest(0).OpenChestBox();
  EXPECT_FALSE(Chest(0).IsDead());
}

TEST_F(EconomyTest, ALootChestOpensOnceTakesItsHeadAlongAndIsReplaced) {
  StartFight(R"({"Chests": [{"id": 201, "x": 1500, "iTime": 4}]})");
  const auto heads = [] { return engine::World::Current().FindAll<MonsterChestHead>(true).size(); };
  Chest(0).OpenChestBox();
  run.StepSeconds(1);
  // Opening again a second later must neither restart the wait nor double the loot: there are 10
  // drops at 3.5 seconds.
  Chest(0).OpenChestBox();
  EXPECT_EQ(Drops(), 0u);
  EXPECT_EQ(heads(), 1u);
  run.StepSeconds(2.5);
  EXPECT_EQ(Drops(), 10u);
  EXPECT_EQ(heads(), 0u);
  EXPECT_TRUE(SceneChestManager::Instance().GetChest().empty());
  // The list was empty at 3.5 seconds, so the chest found at 5.5 is the replacement.
  run.StepSeconds(2);
  EXPECT_FALSE(Chest(0).IsDead());
}

TEST_F(EconomyTest, DropsFlyIntoAHeroButABuffWaitsForAFreeSlot) {
  StartFight();
  while (Team().AddBuffToPackage(kHealBuff)) continue;
  // A range is set for the buff, so that the full package is what keeps it on the ground.
  EditRow<config::TbDropBase>(kHealBuff, [](auto& row) { row.PickupRange = 4; });
  Drop(kCoin, 3, Leader().GetPos());
  Drop(kCoin, 1, kFarAway);
  Drop(kHealBuff, 1, Leader().GetPos());
  run.StepSeconds(3);
  EXPECT_EQ(Fight().GetCoin(), 3);
  // What remains is the distant coin and the buff that found no slot.
  EXPECT_EQ(Drops(), 2u);

  // Using one buff frees a slot. The waiting one fills it, and only the distant coin is left.
  Team().UseBuff(0, kHealBuff);
  run.StepSeconds(3);
  EXPECT_TRUE(Team().IsBuffPackageFull());
  EXPECT_EQ(Drops(), 1u);
}

}  // namespace
}  // namespace emberwick::battle
