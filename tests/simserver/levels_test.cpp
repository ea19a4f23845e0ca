/*
 * Checks what a role earns by fighting and by waiting: chapter progress, chapter and offline
 * rewards, the first guide battle, and the blows of a single fight. Apart from the fight, the
 * tests work on one player through its managers, and they move the clock or reload the role to see
 * what time and a save do to the state.
 */
#include "simserver/levels/fight_manager.h"
#include "simserver/levels/guide_mgr.h"
#include "simserver/levels/level_mgr.h"
#include "simserver/levels/offline_reward_mgr.h"
#include "simserver/rules_fixture.h"

namespace emberwick::simserver {
namespace {

using namespace small;
using LevelsTest = RulesTest;

TEST_F(LevelsTest, AWinClearsTheBattlesChapterAndACleanChapterStaysClean) {
  SLevelMgr& levels = LevelMgr(player);
  // Chapter 2 is the one told to the client, yet the wins count in chapter 1, where they were
  // fought.
  levels.SendClientLevelInfo(2);
  levels.OnFightComplete(1, 2, 0);
  levels.OnFightComplete(1, 3, 9);
  levels.OnFightComplete(1, 2, 0);
  // Winning level 2 again does not move the chapter back from 3.
  EXPECT_EQ(levels.GetChapter(1)->CurrentLevelId, 3);
  EXPECT_EQ(player.GetItemNumber(kHeroExp), 9);
  Reload();
  EXPECT_TRUE(levels.GetChapter(1)->isClean());
  EXPECT_EQ(levels.GetChapter(2)->GetCompletedLevelCount(), 0);
}

TEST_F(LevelsTest, TheSharedRulePaysAChapterOnceWithoutLookingAtItsLevels) {
  EXPECT_EQ(LevelMgr(player).GetChapterReward(2), 0);
  EXPECT_EQ(LevelMgr(player).GetChapterReward(2), kChapterRewardAlreadyTaken);
  EXPECT_EQ(player.GetItemNumber(kGems), 30);
  EXPECT_EQ(OfflineRewardMgr(player).ChapterId(), 2);
}

TEST_F(LevelsTest, OfflineRewardsCarryFractionsAndStopAtTwelveHours) {
  // Gold grows by 0.3 a second. The refused claim keeps its 59 seconds, so 63 give 18.9: 18 are
  // paid and 0.9 stays. 61 more give 18.3, together 19.2, of which 19 are doubled to 38. Twenty
  // hours count as twelve: 43200 times 0.3 is 12960.
  const struct {
    double wait;
    int32_t type;
    int32_t error;
    int64_t gold;
  } claims[] = {
      {59, 0, SErrorCode::OfflineRewardTimeNotEnough, 0},
      {4, 0, 0, 18},   // 18.9
      {61, 1, 0, 38},  // 18.3 and the 0.9, doubled
      {20 * 3600, 0, 0, 12960},
  };
  for (const auto& [wait, type, error, gold] : claims) {
    clock.Step(wait);
    // The role is loaded again before each claim, so the waiting time and the fraction must
    // survive a save.
    Reload();
    const int64_t before = player.GetItemNumber(kGold);
    EXPECT_EQ(OfflineRewardMgr(player).GetReward(type), error) << wait;
    EXPECT_EQ(player.GetItemNumber(kGold) - before, gold) << wait;
  }
}

TEST_F(LevelsTest, AnOfflineClaimWithNothingWholeKeepsTheTimeRunning) {
  OfflineRewardMgr(player).SetChapterId(2);
  clock.Step(90);
  EXPECT_EQ(OfflineRewardMgr(player).GetReward(0), SErrorCode::OfflineRewardItemNotEnough);
  // The refusal did not restart the count: 90 and 20 seconds together make the first whole ore.
  clock.Step(20);
  EXPECT_EQ(OfflineRewardMgr(player).GetReward(0), 0);
  EXPECT_TRUE(player.PackageMgr().GetItemWithoutOverLap(kOre)->IsBind);
}

TEST_F(LevelsTest, TheFirstGuideBattlePaysOnceAndUnbound) {
  const SPropData rewards[] = {{context.Tables(), kOre, 2, true}};
  GuideMgr(player).OnFightComplete(rewards);
  GuideMgr(player).OnFightComplete(rewards);
  EXPECT_EQ(player.GetSceneGuide(), 100);
  EXPECT_EQ(player.GetItemNumber(kOre), 2);
  EXPECT_FALSE(player.PackageMgr().GetItemWithoutOverLap(kOre)->IsBind);
}

TEST(FightManager, DefenceAbsorbsABlowAndAKillEarnsACoin) {
  struct Unit final : SFightUnit {
    std::string Name() const override { return "unit"; }
    int32_t GetAttack() const override { return attack; }
    int32_t GetDefence() const override { return 5; }
    int64_t Hp() const override { return hp; }
    void SetHp(int64_t value) override { hp = value; }
    void Dead() override { dead = true; }

    int32_t attack = 0;
    int64_t hp = 10;
    bool dead = false;
  } hero, monster;
  SFightManager fight;
  // One monster takes all three blows, each less its defence of 5: 3 does nothing, 9 takes 4 of
  // the 10, and 11 takes the last 6 and kills.
  for (const auto& [attack, hpLeft] : {std::pair(3, 10), {9, 6}, {11, 0}}) {
    hero.attack = attack;
    fight.AttackMonster(hero, monster);
    EXPECT_EQ(monster.hp, hpLeft);
    EXPECT_EQ(monster.dead, hpLeft == 0);
  }
  EXPECT_EQ(fight.RewardCoin(), 1);
}

}  // namespace
}  // namespace emberwick::simserver
