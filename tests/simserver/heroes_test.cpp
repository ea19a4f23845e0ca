/*
 * Sends hero requests to a role and checks what they cost, what they refuse and which pushes
 * follow. A request returns 0 or an error code. The requests and the manager work on the same
 * player, so heroes added through the manager can be used in a request at once, and a reload in
 * between shows what a save keeps.
 */
#include "simserver/heroes/hero_manager.h"
#include "simserver/heroes/hero_requests.h"
#include "simserver/rules_fixture.h"

namespace emberwick::simserver {
namespace {

using namespace small;
using testing::ElementsAre;

class HeroesTest : public RulesTest {
 protected:
  HeroesTest() { heroes.InitHeroDataList(); }

  // Looks the hero up anew at each call, so nothing is held across a Reload. The hero must be
  // owned, as the pointer is followed at once.
  SHeroData& Hero(int32_t cfgId) { return *heroes.GetHeroByCfgId(cfgId); }

  SHeroManager& heroes = HeroMgr(player);
};

TEST_F(HeroesTest, ALevelReportsTheFirstThingMissingAndTakesNothingUntilAllIsThere) {
  const int64_t id = Hero(1).Id;
  EXPECT_EQ(RequestHeroLevelUp(player, id), SErrorCode::HeroLevelUpgradeGoldNotEnough);
  // 300 gold, 100 experience and 4 ore pay for exactly two levels, so a refusal that had taken
  // something would make one of them fail.
  player.AddGoldMoney(300);
  EXPECT_EQ(RequestHeroLevelUp(player, id), SErrorCode::HeroLevelUpgradeExpNotEnough);
  player.AddHeroExp(100);
  EXPECT_EQ(RequestHeroLevelUp(player, id), SErrorCode::HeroLevelUpgradeItemNotEnough);
  player.AddItem(kOre, 4, false);
  EXPECT_EQ(RequestHeroLevelUp(player, id), 0);
  EXPECT_EQ(RequestHeroLevelUp(player, id), 0);
  // Nothing is left to pay with, yet the answer is the top level: that is checked before the
  // costs.
  EXPECT_EQ(RequestHeroLevelUp(player, id), SErrorCode::HeroLevelUpgradeMaxLevel);
  for (const int32_t item : {kGold, kHeroExp, kOre}) EXPECT_EQ(player.GetItemNumber(item), 0);
  EXPECT_EQ(heroes.MaxHeroLevel(), 3);
  EXPECT_EQ(RequestHeroLevelUp(player, 404), kInvalidRequest);
}

TEST_F(HeroesTest, AStarIsPaidInCommonShardsAsAskedAndInTheHerosOwnForTheRest) {
  const int64_t id = Hero(1).Id;
  player.AddItem(kShard, 3, false);
  player.AddItem(kCommonShard, 5, false);
  EXPECT_EQ(RequestHeroStarUp(player, id, 0), SErrorCode::HeroStarLevelUpItemNotEnough);
  // Five common shards are held, so 5 is refused as a number and not for want of shards.
  for (const int32_t fill : {-1, 5, INT32_MIN}) EXPECT_EQ(RequestHeroStarUp(player, id, fill), kInvalidRequest);
  EXPECT_EQ(RequestHeroStarUp(player, id, 3), 0);
  // Two common shards are left after the first 3, so asking for 3 more fails and asking for 2 goes
  // through.
  EXPECT_EQ(RequestHeroStarUp(player, id, 3), SErrorCode::HeroStarLevelUpItemNotEnough);
  EXPECT_EQ(RequestHeroStarUp(player, id, 2), 0);
  EXPECT_EQ(player.GetItemNumber(kShard) + player.GetItemNumber(kCommonShard), 0);
  EXPECT_EQ(RequestHeroStarUp(player, id, 0), SErrorCode::HeroStarLevelUpgradeMaxLevel);
}

TEST_F(HeroesTest, AttributesGrowInSinglePrecision) {
  Hero(1).SetLevel(2);
  Hero(1).SetStarLevel(2);
  EXPECT_EQ(Hero(1).GetAttack(), 1799);
}

TEST_F(HeroesTest, AnUnlockedHeroJoinsTheGroupWhileItHasRoom) {
  EXPECT_EQ(RequestHeroOpen(player, 3), SErrorCode::HeroOpenItemNotEnough);
  player.AddItem(kShard, 50, false);
  EXPECT_EQ(RequestHeroOpen(player, 1), SErrorCode::HeroOpenFailed) << "already owned";
  EXPECT_EQ(RequestHeroOpen(player, 404), SErrorCode::HeroOpenFailed);
  Pushed();
  for (int32_t cfgId = 3; cfgId <= 10; ++cfgId) {
    EXPECT_EQ(RequestHeroOpen(player, cfgId), 0);
    EXPECT_THAT(Pushed(), ElementsAre("S2C_Package_Update", "S2C_HeroInfo", "S2C_HeroBattleUpdate"));
  }
  // The two starting heroes and eight more fill the ten places, so this one is owned but changes
  // no line-up. Nine openings at 5 shards leave 5 of the 50.
  EXPECT_EQ(RequestHeroOpen(player, 11), 0);
  EXPECT_THAT(Pushed(), ElementsAre("S2C_Package_Update", "S2C_HeroInfo"));
  EXPECT_EQ(player.GetItemNumber(kShard), 5);
}

TEST_F(HeroesTest, FullGroupsKeepTheirOwnLineUpAcrossASave) {
  for (int32_t cfgId = 3; cfgId <= 11; ++cfgId) heroes.AddHero(cfgId);
  const auto firstLineUp = heroes.GetBattleHeroIdList();
  for (const int32_t group : {-1, 5}) EXPECT_EQ(RequestChangeHeroGroup(player, group), kInvalidRequest);
  EXPECT_EQ(RequestChangeHeroGroup(player, 4), 0);
  EXPECT_EQ(heroes.GetBattleHeroIdList(), firstLineUp);

  EXPECT_EQ(RequestHeroBattle(player, 404, 0, true), kInvalidRequest);
  EXPECT_EQ(RequestHeroBattle(player, Hero(11).Id, 10, true), kInvalidRequest);
  EXPECT_EQ(RequestHeroBattle(player, Hero(2).Id, 0, false), SErrorCode::HeroAlreadyBattle);
  // Hero 11 takes place 0 of group 4 from hero 1; group 0 keeps its own list, as the return to it
  // shows.
  EXPECT_EQ(RequestHeroBattle(player, Hero(11).Id, 0, true), 0);
  Reload();
  EXPECT_EQ(heroes.GetBattleHeroIdList()[0], Hero(11).Id);
  EXPECT_FALSE(Hero(1).IsBattle);

  EXPECT_EQ(RequestChangeHeroGroup(player, 0), 0);
  EXPECT_EQ(heroes.GetBattleHeroIdList(), firstLineUp);
  EXPECT_TRUE(Hero(1).IsBattle);
  EXPECT_FALSE(Hero(11).IsBattle);
}

}  // namespace
}  // namespace emberwick::simserver
