/*
 * Plays the ticket dungeons through a connected client and checks what the server keeps of them.
 * An accepted entry spends a ticket and opens a run, a matching won report pays that run and may
 * open the next level of its ladder, and an exit drops it. Each test calls Enter first, as the
 * helpers speak through the client it sets up. Reports are sent without a direct reply, so their
 * effect is read afterwards from the items held and the ladder's level. Stepping the clock by a
 * day brings new tickets.
 */
#include "protocol/live/dungeons.h"
#include "localserver/requests.h"
#include "localserver/server_fixture.h"

namespace emberwick::localserver {
namespace {

using namespace simserver::small;
using testing::ElementsAre;

// Marks a report as a dungeon's; a report of the same scene without it pays no run.
constexpr int32_t kDungeonBattle = 4;
constexpr int64_t kDayMs = 24 * 3600 * 1000;

live::C2S_DailyCopyMapNaEnter EnterNa(int32_t level, int32_t copyId = kNaCopy) {
  live::C2S_DailyCopyMapNaEnter request;
  request.set_copymapid(copyId);
  request.set_levelid(level);
  return request;
}

live::C2S_DailyCopyMapTowerEnter EnterTower(int32_t level, int32_t copyId = kTowerCopy) {
  live::C2S_DailyCopyMapTowerEnter request;
  request.set_copymapid(copyId);
  request.set_levelid(level);
  return request;
}

live::C2S_BattleEnd_Test DungeonEnd(int32_t scene, bool isWon = true) {
  auto report = ask::Win(scene);
  report.set_battletype(kDungeonBattle);
  report.set_result(isWon ? 1 : 0);
  return report;
}

class DungeonsTest : public ServerTest {
 protected:
  // The tickets of the three dungeons, in the order of the table, as the all-dungeon reply has them.
  std::vector<int32_t> Tickets(int64_t* refresh = nullptr) {
    const auto reply = ash->Call(live::C2S_DailyCopyMapDataAllData());
    std::vector<int32_t> tickets;
    // Packs the dungeon and its count into one number: 100202 is dungeon 1002 with 2 tickets. The
    // two parts stay apart as long as a count is below 100.
    for (const auto& entry : reply.datalist()) tickets.push_back(entry.copyid() * 100 + entry.ticketcount());
    if (refresh) *refresh = reply.nextrefreshtime();
    return tickets;
  }

  // The level given is the highest one open to the role: 1 for a new role, and still 3 once the
  // third and last is won.
  int32_t NaLevel() { return ash->Call(live::C2S_DailyCopyMapNaData()).levelid(); }
  int32_t TowerLevel() { return ash->Call(live::C2S_DailyCopyMapTowerData()).levelid(); }

  void Report(const live::C2S_BattleEnd_Test& report) {
    ash->Send(report);
    ash->Settle();
  }
};

TEST_F(DungeonsTest, TicketsRefillOnceADayToTheRowsValueAndNoneAreTakenBack) {
  Enter();
  int64_t refresh = 0;
  EXPECT_THAT(Tickets(&refresh), ElementsAre(100100, 100202, 100303));
  // Midnight is a whole day off, so the clock stands exactly on one. Steps of 24 hours keep it
  // there.
  EXPECT_EQ(refresh, clock.UtcMilliseconds() + kDayMs) << "the coming midnight";

  ASSERT_EQ(ash->Call(EnterTower(1)).error(), 0);
  EXPECT_THAT(Tickets(), ElementsAre(100100, 100202, 100302)) << "the same day refills nothing";

  // Five more on top of the day's 2 make 7. The refill lifts a count to the row's value and leaves
  // a higher one alone, so 7 stays while the tower's 2 goes back to 3.
  server->WithRole("ash", [](SRolePlayer& player) { player.AddItem(kBossTicket, 5, false); });
  clock.Step(24 * 3600);
  EXPECT_THAT(Tickets(&refresh), ElementsAre(100100, 100207, 100303)) << "more than a day's are kept";
  EXPECT_EQ(refresh, clock.UtcMilliseconds() + kDayMs);
}

TEST_F(DungeonsTest, AnEntryIsCheckedThenPaidInTicketsWhosePushComesBeforeTheReply) {
  Enter();
  // The first two name a dungeon that is not a tower or does not exist, the next two a level
  // outside 1 to 3, and the last a level that exists but is not open yet.
  const struct {
    live::C2S_DailyCopyMapTowerEnter request;
    int32_t error;
  } refused[] = {
      {EnterTower(1, kNaCopy), ErrorCode::ERR_DailyCopyMapNotFind},
      {EnterTower(1, 404), ErrorCode::ERR_DailyCopyMapNotFind},
      {EnterTower(4), ErrorCode::ERR_DailyCopyMapArgsError},
      {EnterTower(0), ErrorCode::ERR_DailyCopyMapArgsError},
      {EnterTower(2), ErrorCode::ERR_DailyCopyMapLevelUncomplate},
  };
  for (const auto& c : refused) EXPECT_EQ(ash->Call(c.request).error(), c.error) << protocol::Describe(c.request);
  // Level 1 is open and the dungeon exists, so the request gets as far as the ticket check.
  EXPECT_EQ(ash->Call(EnterNa(1)).error(), ErrorCode::ERR_DailyCopyMapTicketNotEnough) << "the ladder has none";
  EXPECT_EQ(Held(kTowerTicket), 3) << "a refusal costs nothing";

  // Clears the pushes of the login, so that the list below holds what the entry itself caused.
  ash->TakePushNames();
  ASSERT_EQ(ash->Call(EnterTower(1)).error(), 0);
  // Nothing waits between the reply and this read, so the push must already have arrived.
  const auto push = ash->Last<live::S2C_DailyCopyMapTicket>();
  EXPECT_THAT(ash->TakePushNames(), ElementsAre("S2C_DailyCopyMapTicket"));
  EXPECT_EQ(push.copyid(), kTowerCopy);
  EXPECT_EQ(push.ticketcount(), 2);
}

TEST_F(DungeonsTest, OnlyAWinOfTheLevelEnteredPaysItOnceAndOpensTheNextLevel) {
  Enter();
  EXPECT_EQ(TowerLevel(), 1) << "a new role";
  Report(DungeonEnd(961));
  EXPECT_EQ(Held(kGems), 0) << "nothing was entered";

  ASSERT_EQ(ash->Call(EnterTower(1)).error(), 0);
  // Each of these differs from the right report in one point and must leave the run open, because
  // the right one is paid just after.
  for (const auto& report : {DungeonEnd(962), DungeonEnd(961, false), ask::Win(961)}) Report(report);
  EXPECT_EQ(Held(kGems), 0) << "another scene, a defeat, or a main level's report";
  EXPECT_EQ(TowerLevel(), 1);

  Report(DungeonEnd(961));
  Report(DungeonEnd(961));
  EXPECT_EQ(Held(kGems), 1) << "paid once";
  EXPECT_EQ(TowerLevel(), 2);
  EXPECT_EQ(NaLevel(), 1) << "the other ladder stays";

  // A lower level won again opens nothing new; the top one is as far as the ladder goes.
  for (const int32_t level : {1, 2, 3}) {
    ASSERT_EQ(ash->Call(EnterTower(level)).error(), 0) << level;
    Report(DungeonEnd(960 + level));
    // One ticket went on the first entry, so 2 are left for three more; the daily refill covers
    // the last. The three wins add 6 gems to the 1 already held.
    clock.Step(24 * 3600);
  }
  EXPECT_EQ(Held(kGems), 7);
  EXPECT_EQ(TowerLevel(), 3);
}

TEST_F(DungeonsTest, AnExitAlwaysSucceedsAndForgetsTheRun) {
  Enter();
  ASSERT_EQ(ash->Call(EnterTower(1)).error(), 0);
  live::C2S_DailyCopyMapExit exit;
  // There is no dungeon 404, yet the exit succeeds and drops the tower's run: the id sent does not
  // matter.
  exit.set_copyid(404);
  EXPECT_EQ(ash->Call(exit).error(), 0);
  Report(DungeonEnd(961));
  EXPECT_EQ(Held(kGems), 0);
}

TEST_F(DungeonsTest, TheLaddersAndTicketsOutliveARestart) {
  Enter();
  ASSERT_EQ(ash->Call(EnterTower(1)).error(), 0);
  Report(DungeonEnd(961));
  Restart();
  ash = Connect();
  ash->Enter("ash");
  EXPECT_EQ(TowerLevel(), 2);
  // The tower still shows 2 tickets, so a restart within the day is not taken for a new day.
  EXPECT_THAT(Tickets(), ElementsAre(100100, 100202, 100302));
}

}  // namespace
}  // namespace emberwick::localserver
