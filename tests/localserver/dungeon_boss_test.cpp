// The daily boss on the local server: its periods, its entry, the hits that count, the result paid from the server's
// own count, and the damage rank.
#include "localserver/requests.h"
#include "localserver/server_fixture.h"
#include "protocol/live/dungeons.h"

namespace emberwick::localserver {
namespace {

using namespace simserver::small;
using testing::ElementsAre;

// The product is 86,400,000, which still fits the int it is computed in before it is widened.
constexpr int64_t kDayMs = 24 * 3600 * 1000;
// 1 January 2024 is day 19723, the second of kBossA's two days in the three-day cycle of the small game.
constexpr int64_t kPeriodEndMs = 19'724 * kDayMs;

live::C2S_DailyCopyMapBossDamage Hit(int32_t level, int64_t damage) {
  live::C2S_DailyCopyMapBossDamage request;
  request.set_levelid(level);
  request.set_damage(damage);
  return request;
}

live::C2S_DailyCopyMapBossEnter EnterBoss(int32_t copyId = kBossCopy) {
  live::C2S_DailyCopyMapBossEnter request;
  request.set_copymapid(copyId);
  return request;
}

class DungeonBossTest : public ServerTest {
 protected:
  // Asks the server afresh at each call, so a test reads the state as it stands after its last
  // step.
  live::S2C_DailyCopyMapBossData BossData() { return ash->Call(live::C2S_DailyCopyMapBossData()); }

  // The report of a boss run, which names no level; `ore` is what it says it took home.
  void Report(int32_t ore = 0, int32_t scene = kBossScene) {
    // Starts from a won level's report, and battle type 4 turns it into a dungeon's. The rewards
    // are cleared so that the ore added below is the whole claim.
    auto report = ask::Win(scene);
    report.set_battletype(4);
    report.clear_rewards();
    if (ore > 0) {
      auto* stack = report.add_rewards();
      stack->set_itemcfgid(kOre);
      stack->set_itemnum(ore);
    }
    ash->Send(report);
    ash->Settle();
  }

  // Asks for the rank and reads it from the latest push. The rows keep the order of the server's
  // list, so ElementsAre checks the standing as well as the values.
  std::vector<std::pair<std::string, int64_t>> Rank() {
    live::C2S_RankData request;
    request.set_ranktype(1);
    ash->Send(request);
    ash->Settle();
    std::vector<std::pair<std::string, int64_t>> rows;
    const auto push = ash->Last<live::S2C_RankData>();
    for (const auto& row : push.ranklist()) rows.emplace_back(row.rolename(), row.rankvalue());
    return rows;
  }
};

TEST_F(DungeonBossTest, TheBossOfThePeriodComesWithItsEndAndThePointOfTheBestRun) {
  Enter();
  auto data = BossData();
  EXPECT_EQ(data.levelid(), kBossA);
  EXPECT_EQ(data.nextrefreshtime(), kPeriodEndMs);
  EXPECT_EQ(data.point(), 0);

  // One day on, kBossA's period has ended and the next one runs. Its end lies a single day after
  // the old one, so kBossB stands for one day.
  clock.Step(24 * 3600);
  data = BossData();
  EXPECT_EQ(data.levelid(), kBossB) << "followed by its NextId";
  EXPECT_EQ(data.nextrefreshtime(), kPeriodEndMs + kDayMs);
}

TEST_F(DungeonBossTest, HitsCountOnlyInTheRunEnteredAtItsOwnLevel) {
  Enter();
  EXPECT_EQ(ash->Call(Hit(1, 10)).error(), ErrorCode::ERR_DailyCopyMapArgsError) << "before any entry";
  EXPECT_EQ(ash->Call(EnterBoss(kNaCopy)).error(), ErrorCode::ERR_DailyCopyMapNotFind);
  ASSERT_EQ(ash->Call(EnterBoss()).error(), 0);
  EXPECT_EQ(Held(kBossTicket), 0) << "an entry costs two";
  EXPECT_EQ(ash->Call(EnterBoss()).error(), ErrorCode::ERR_DailyCopyMapTicketNotEnough);

  // The thresholds count the run's total damage: 100, 300 and 600. A total of 150 passes the
  // first, so the next hit must name level 2.
  EXPECT_EQ(ash->Call(Hit(1, 150)).error(), 0);
  EXPECT_EQ(ash->Call(Hit(1, 10)).error(), ErrorCode::ERR_DailyCopyMapArgsError) << "the run is at level 2";
  // 601 is the first damage refused for its size; a blow of 600 is accepted in the forged run
  // below.
  EXPECT_EQ(ash->Call(Hit(2, 601)).error(), ErrorCode::ERR_DailyCopyMapArgsError) << "beyond any blow";
  EXPECT_EQ(ash->Call(Hit(2, -1)).error(), ErrorCode::ERR_DailyCopyMapArgsError);
  // 150 and 150 make 300, which moves the run to level 3. The hit after the exit therefore names
  // the right level and can fail only because the run is gone.
  EXPECT_EQ(ash->Call(Hit(2, 150)).error(), 0);

  ASSERT_EQ(ash->Call(live::C2S_DailyCopyMapExit()).error(), 0);
  EXPECT_EQ(ash->Call(Hit(3, 10)).error(), ErrorCode::ERR_DailyCopyMapArgsError) << "after the exit";
}

TEST_F(DungeonBossTest, AResultPaysFromTheServersOwnCountOnceAndMakesThePoint) {
  Enter();
  const int64_t gems = Held(kGems);
  const int64_t ore = Held(kOre);
  ASSERT_EQ(ash->Call(EnterBoss()).error(), 0);
  // Past two thresholds at once, and a blow of 0 moves on to the next.
  for (const auto& [level, damage] : {std::pair{1, 350}, {2, 0}, {3, 10}}) {
    // 350 passes both 100 and 300, yet one hit moves the run up one level, to 2. The blow of 0
    // takes it to 3, and the last 10 makes the total 360.
    ASSERT_EQ(ash->Call(Hit(level, damage)).error(), 0) << level;
  }
  // The refusal must leave the run open, since the honest report that follows is still paid for
  // it.
  Report(3);
  EXPECT_EQ(Held(kOre), ore) << "levels 2 and 3 dropped two ore, so a report of three is refused whole";
  EXPECT_EQ(Held(kGems), gems);

  Report(2);
  EXPECT_EQ(Held(kOre), ore + 2);
  EXPECT_EQ(Held(kGems), gems + 2) << "level 3 reached pays level 2's final rewards";
  EXPECT_EQ(BossData().point(), 360);
  Report(2);
  EXPECT_EQ(Held(kGems), gems + 2) << "a run is paid once";
}

TEST_F(DungeonBossTest, ARunPastTheLastLevelPaysTheLastLevel) {
  Enter();
  const int64_t gems = Held(kGems);
  ASSERT_EQ(ash->Call(EnterBoss()).error(), 0);
  // The totals are 100, 300 and 600, each exactly on a threshold, so reaching a threshold is
  // enough to pass it.
  for (const auto& [level, damage] : {std::pair{1, 100}, {2, 200}, {3, 300}}) {
    ASSERT_EQ(ash->Call(Hit(level, damage)).error(), 0) << level;
  }
  EXPECT_EQ(ash->Call(Hit(3, 1)).error(), ErrorCode::ERR_DailyCopyMapArgsError) << "the run is over";
  // A report for the wrong scene pays nothing and does not use up the run, which the next report
  // settles.
  Report(0, kBossScene + 1);
  EXPECT_EQ(Held(kGems), gems) << "another scene's report";
  Report();
  // With the last level passed, its own 3 gems are paid; a run that stops inside level 3 gets the
  // 2 of the level below.
  EXPECT_EQ(Held(kGems), gems + 3);
}

// The levels pass one a hit, so a report of one huge hit at each level once scored three whole runs and took the rank.
TEST_F(DungeonBossTest, AForgedRunScoresNoMoreThanTheLevelsCanTake) {
  Enter();
  ASSERT_EQ(ash->Call(EnterBoss()).error(), 0);
  for (const int32_t level : {1, 2, 3}) ASSERT_EQ(ash->Call(Hit(level, 600)).error(), 0) << level;
  Report();
  // The hits add up to 1,800, but the count stops at 600, the total that ends the last level.
  EXPECT_EQ(BossData().point(), 600) << "the last level's total";
  EXPECT_EQ(Rank().front().second, 600);
}

TEST_F(DungeonBossTest, TheRankListsTheRolesOfThePeriodBesideTheRivalsAndOutlivesARestart) {
  Enter({.name = "Ashby"});
  // The rivals are listed before anyone has fought, and a role without a point has no row.
  EXPECT_THAT(Rank(), ElementsAre(std::pair{"Rook", 500}, std::pair{"Wren", 50}));
  ASSERT_EQ(ash->Call(EnterBoss()).error(), 0);
  // 90 stays below the first threshold, so a run that passes no level still scores. It also falls
  // between the rivals' 500 and 50.
  ASSERT_EQ(ash->Call(Hit(1, 90)).error(), 0);
  Report();
  std::string name;
  server->WithRole("ash", [&](SRolePlayer& player) { name = player.Name(); });
  EXPECT_THAT(Rank(), ElementsAre(std::pair{"Rook", 500}, std::pair{name, 90}, std::pair{"Wren", 50}));
  // Index 1 is the second row, while the rank it carries counts from 1.
  EXPECT_EQ(ash->Last<live::S2C_RankData>().ranklist(1).rank(), 2);

  ash.reset();
  Restart();
  ash = Connect();
  ash->Enter("ash");
  EXPECT_THAT(Rank(), ElementsAre(std::pair{"Rook", 500}, std::pair{name, 90}, std::pair{"Wren", 50}));
  // The step leads into kBossB's period: the role's 90 belonged to kBossA and drops out, while the
  // rivals keep their values.
  clock.Step(24 * 3600);
  EXPECT_THAT(Rank(), ElementsAre(std::pair{"Rook", 500}, std::pair{"Wren", 50})) << "a new boss, a new rank";
}

}  // namespace
}  // namespace emberwick::localserver
