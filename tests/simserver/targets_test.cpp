/*
 * Checks how a target's count is found: CountAfter takes the count so far and one event and gives
 * the new count, or nothing when the event does not move it, while CountNow reads the count from
 * the role as it stands. The first test runs lists of events through the fixture's helper, and the
 * second changes a role and reads it. The other two cover which kinds are counted, what their
 * goals are, and whether Moves agrees with CountAfter.
 */
#include "simserver/dungeons/dungeons.h"
#include "simserver/heroes/hero_manager.h"
#include "simserver/rules_fixture.h"
#include "simserver/targets/target_count.h"

namespace emberwick::simserver {
namespace {

using namespace progress;
using targets::CountAfter;
using targets::CountNow;
using targets::Target;

class TargetCountTest : public RulesTest {
 protected:
  // The counts that a target of the kind goes through as the events come, with nothing for an event it ignores.
  std::vector<std::optional<int32_t>> Counts(int32_t kind, std::vector<int32_t> params,
                                             const std::vector<ProgressEvent>& events, int32_t count = 0) {
    const Target target{kind, params};
    std::vector<std::optional<int32_t>> counts;
    for (const ProgressEvent& event : events) {
      // The count goes on to the next event only when this one moved it. For kind 7, boxes of 3
      // and then 10 give 0 + 3 = 3 and 3 + 10 = 13.
      counts.push_back(CountAfter(target, count, event, player));
      if (counts.back()) count = *counts.back();
    }
    return counts;
  }
};

constexpr std::nullopt_t no = std::nullopt;

TEST_F(TargetCountTest, EachKindCountsItsOwnEvents) {
  using Seen = std::vector<std::optional<int32_t>>;
  // Some kinds add up and others take the event's own value. Kind 9 adds 1 a kill, while kind 1
  // takes the level of the hero in its second parameter, so hero 3 at 5 and then at 2 gives 2. For
  // kind 25 with a parameter of 3, a run of dungeon 1001 at level 2 is too low, dungeon 1003 is
  // another ladder, and level 3 counts 1.
  const struct {
    int32_t kind;
    std::vector<int32_t> params;
    std::vector<ProgressEvent> events;
    Seen counts;
  } cases[] = {
      {1, {30, 3}, {HeroLevelled{3, 5}, HeroLevelled{4, 9}, HeroLevelled{3, 2}}, {5, no, 2}},
      {1, {30}, {HeroLevelled{3, 5}}, {no}},  // names no hero
      {2, {10}, {HeroLevelled{3, 5}, HeroLevelled{4, 3}, HeroLevelled{4, 12}}, {5, no, 12}},
      {4, {3}, {HeroStarred{1, 2}, HeroStarred{2, 1}}, {2, no}},
      {5, {2}, {ChapterFinished{1}, ChapterFinished{2}}, {no, 1}},
      {6,
       {2, 1},
       {BattleWon{1, 102, 1}, BattleWon{2, 201, 1}, BattleWon{1, 103, 2}, BattleWon{1, 104, 3}},
       {1, no, 2, no}},  // stops once met
      {7, {5}, {BoxOpened{1, 3, 30}, BoxOpened{2, 10, 50}}, {3, 13}},
      {8, {5}, {BoxOpened{1, 3, 30}}, {30}},
      {9, {2}, {MonsterKilled{3001, 1}, MonsterKilled{3002, 3}, MonsterKilled{3001, 1}}, {1, 2, 3}},
      {10, {2}, {MonsterKilled{3001, 1}, MonsterKilled{3002, 3}}, {no, 1}},
      {11, {1}, {OfflineRewardTaken{}, LoginDay{3}}, {1, no}},
      {12, {3}, {BattleWon{1, 102, 1}, BattleWon{1, 103, 2}}, {1, 2}},
      {14, {3}, {HeroLevelled{1, 4}, HeroStarred{1, 2}, HeroLevelled{1, 5}}, {1, no, 2}},
      {15, {3}, {EquipmentComposed{2}}, {2}},
      {17, {10}, {CardPulled{10, false}, CardPulled{1, true}}, {10, 11}},
      {29, {10}, {CardPulled{10, false}, CardPulled{1, true}}, {no, 1}},
      {18, {1}, {HeroStarred{1, 2}}, {1}},
      {19, {7}, {LoginDay{1}, LoginDay{2}}, {1, 2}},
      {22, {1}, {BoxOpened{1, 3, 30}}, {3}},
      {28, {1}, {BoxOpened{1, 3, 30}}, {3}},
      {16, {1}, {CardPulled{1, true}, LoginDay{1}}, {no, no}},
      {13, {3}, {DungeonRun{1001, 2}, DungeonRun{1002, 0}, BattleWon{1, 102, 1}}, {1, 2, no}},
      {25, {3}, {DungeonRun{1001, 2}, DungeonRun{1003, 5}, DungeonRun{1001, 3}, DungeonRun{1001, 4}}, {no, no, 1, no}},
      {26, {2}, {DungeonRun{1001, 9}, DungeonRun{1003, 2}}, {no, 1}},
      {24, {4}, {DungeonRun{1002, 3}, DungeonRun{1002, 5}}, {no, 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(Counts(c.kind, c.params, c.events), c.counts) << "kind " << c.kind;
}

TEST_F(TargetCountTest, HeroCountsAndCatchUpsReadTheRoleAsItStands) {
  // A hero costs 5 shards to open, so 10 pay for heroes 3 and 4.
  player.AddItem(small::kShard, 10, false);
  HeroMgr(player).OpenHero(3);
  HeroMgr(player).OpenHero(4);
  SHeroData& hero = *HeroMgr(player).GetHeroByCfgId(3);
  const int32_t level = hero.Level;

  EXPECT_EQ(CountNow({1, std::vector<int32_t>{30, 3}}, player), level);
  EXPECT_EQ(CountNow({1, std::vector<int32_t>{30, 999}}, player), no) << "a hero the role lacks";
  // Kind 20 counts the heroes at or above its first parameter. No hero of this role is below the
  // starting level of hero 3, so the whole list counts, and one level higher none does.
  EXPECT_EQ(CountNow({20, std::vector<int32_t>{level, 9}}, player),
            static_cast<int32_t>(HeroMgr(player).GetHeroDataList().size()));
  EXPECT_EQ(CountNow({20, std::vector<int32_t>{level + 1, 9}}, player), 0);
  EXPECT_EQ(CountNow({9, std::vector<int32_t>{5}}, player), no) << "kills count from the start";

  EXPECT_EQ(CountNow({25, std::vector<int32_t>{2}}, player), no) << "a ladder level not yet won";
  DungeonData(player).NaWon = 2;
  EXPECT_EQ(CountNow({25, std::vector<int32_t>{2}}, player), 1);
  EXPECT_EQ(CountNow({26, std::vector<int32_t>{2}}, player), no) << "the tower is another ladder";

  // The level is raised in the role before the event tells of it, as kind 20 counts the role's
  // heroes; with hero 3 alone at the higher level the count is 1.
  hero.Level = level + 1;
  EXPECT_EQ(CountAfter({20, std::vector<int32_t>{level + 1, 9}}, 0, HeroLevelled{3, level + 1}, player), 1);
}

TEST_F(TargetCountTest, OnlyKindsThatTheGameMakesHappenAreCounted) {
  std::vector<int32_t> counted;
  // The range reaches one past the last counted kind, and 16 is the gap inside it.
  for (int32_t kind = 0; kind <= 30; ++kind) {
    if (targets::IsCounted(kind)) counted.push_back(kind);
  }
  EXPECT_THAT(counted, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22,
                                            23, 24, 25, 26, 27, 28, 29));
  // The goal of kind 20 is its second parameter, the number of heroes. Kind 5 names a chapter, so
  // its goal is 1 and not the 2 it was given, and an empty parameter list gives 0.
  EXPECT_EQ((Target{20, std::vector<int32_t>{5, 3}}.Goal()), 3);
  EXPECT_EQ((Target{5, std::vector<int32_t>{2}}.Goal()), 1);
  EXPECT_EQ((Target{9, std::vector<int32_t>{}}.Goal()), 0);
}

TEST_F(TargetCountTest, AKindThatAnEventCannotMoveIsNeverCountedByIt) {
  player.AddItem(small::kShard, 10, false);
  HeroMgr(player).OpenHero(3);
  // Each event with values that move every target that hears it.
  const ProgressEvent events[] = {
      BattleWon{3, 102, 1}, MonsterKilled{3002, 3}, HeroOpened{3},       HeroLevelled{3, 50}, HeroStarred{3, 5},
      ChapterFinished{3},   EquipmentComposed{2},   CardPulled{1, true}, BoxOpened{1, 3, 30}, OfflineRewardTaken{},
      LoginDay{3},          DungeonRun{1001, 9},    DungeonRun{1002, 9}, DungeonRun{1003, 9}};
  const std::vector<int32_t> paramSets[] = {{}, {3}, {1, 3}, {9, 3}};
  int moved = 0;
  for (int32_t kind = 0; kind <= 32; ++kind) {
    for (const ProgressEvent& event : events) {
      for (const std::vector<int32_t>& params : paramSets) {
        const std::optional<int32_t> count = CountAfter({kind, params}, 0, event, player);
        if (count) ++moved;
        // The rule runs one way: Moves may say yes where the parameters then rule the event out,
        // but where it says no there must be no count, or a caller that skips targets by Moves
        // would lose progress.
        if (!targets::Moves(kind, event)) EXPECT_EQ(count, no) << "kind " << kind << ", event " << event.index();
      }
    }
  }
  // Without this the loop would also pass if CountAfter never counted anything.
  EXPECT_GT(moved, 40) << "the events do move targets";
  EXPECT_FALSE(targets::Moves(9, LoginDay{1}));
  EXPECT_FALSE(targets::Moves(19, MonsterKilled{3001, 1}));
}

}  // namespace
}  // namespace emberwick::simserver
