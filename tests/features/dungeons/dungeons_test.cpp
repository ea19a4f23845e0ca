// The daily dungeons' hub against the real local server: the tickets and their refresh, the ladders' steps, the
// refusals before asking, the entered level that keeps its strength, and "again" at the level selected.
#include "protocol/live/dungeons.h"
#include "app/scenes/change_map.h"
#include "battle/hud/battle_host.h"
#include "battle/support/battle_test.h"
#include "config/generated/general.h"
#include "engine/base/console.h"
#include "features/dungeons/daily_copy_map_dispatcher.h"
#include "features/dungeons/daily_copy_map_manager.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "game/red_dots/red_dot_manager.h"
#include "game/unlocks/unlock_manager.h"
#include "simserver/dungeons/dungeons.h"
#include "simserver/player/role_player.h"

namespace emberwick::dungeons {
namespace {

using framework::Localize;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int32_t kNaTicket = 91030001;

// Tips reach these tests through the MessageSystemTip event: the fixture records each one in
// m_tips, and a test reads them with TakeTips.
class DungeonsTest : public battle::BattleTest, public Object {
 protected:
  // The levels that open the three dungeons.
  DungeonsTest() : BattleTest({.clearedLevels = {{1, 103}, {1, 106}, {2, 203}}}) {
    // The listener is added before the first step, so that tips shown during that second are
    // recorded too.
    framework::GameEventController::Instance().AddEvent(
        framework::EGameEventEnum::MessageSystemTip,
        {this, [this](const std::string& tip, float) { m_tips.push_back(tip); }});
    run.StepSeconds(1);
  }

  static DailyCopyMapManager& Hub() { return DailyCopyMapManager::Instance(); }
  static DailyCopyMapLadderManager& Na() { return Hub().NaManager(); }
  int Entries() { return run.Server().ReceivedCount("C2S_DailyCopyMapNaEnter"); }
  void Settle() { run.StepSeconds(0.5); }
  // Hands over the recorded tips and leaves m_tips empty, so each check sees only what came since
  // the last one.
  std::vector<std::string> TakeTips() { return std::exchange(m_tips, {}); }
  // Writes the won level straight into the server's data, without a fight. The client learns of it
  // only by asking, so a test follows this with RequestNaData and Settle.
  void ServerWins(int32_t naLevel) {
    run.Server().WithRole("veteran",
                          [&](simserver::SRolePlayer& player) { simserver::DungeonData(player).NaWon = naLevel; });
  }
  // Waits up to 5 seconds until the map change is over and both the fight's mode and the hub's
  // battle data exist. On a timeout it returns false, so callers assert on it before they read
  // BattleData or Mode.
  bool InBattle() {
    return run.StepUntil([] { return !app::ChangeMap::Running() && Fight().Mode() && Hub().BattleData(); }, 5);
  }

  std::vector<std::string> m_tips;
};

TEST_F(DungeonsTest, TheEntryDataGivesEveryDungeonItsTicketsRedDotAndOneRefreshTimer) {
  std::vector<std::pair<int32_t, int32_t>> tickets;
  for (const DailyCopyMapDataPtr& data : Hub().GetDataList()) tickets.emplace_back(data->CopyId, data->Count);
  EXPECT_THAT(tickets, ElementsAre(std::pair(1001, 3), std::pair(1002, 2), std::pair(1003, 3)));
  EXPECT_EQ(game::RedDotManager::Instance().GetValue(DailyCopyMapManager::ItemRedDot(1003)), 1);
  EXPECT_TRUE(Hub().HasRequestTick());
  EXPECT_EQ(Hub().TicketCount(404), 0);

  // A refresh time already past leaves no timer.
  Hub().SetCopyMapData(1001, 0, 1);
  Hub().AllData();
  EXPECT_FALSE(Hub().HasRequestTick());
  // The count of 0 set above puts the dot out.
  EXPECT_EQ(game::RedDotManager::Instance().GetValue(DailyCopyMapManager::ItemRedDot(1001)), 0);

  // An unknown id gives TicketCount 0, as checked above, but a ticket push for it is logged as an
  // error. The capture has to be open before the call to hold that line.
  const console::Capture log;
  Hub().ApplyTicket(404, 3);
  EXPECT_THAT(log.Lines(console::Channel::Error), ElementsAre(HasSubstr("GetData is null,CopyId:404")));
}

TEST_F(DungeonsTest, ALockedDungeonIsUnlitByTheListButLitByATicketPush) {
  // The condition is put out of this role's reach, and Init then runs again so that the unlock
  // manager works from the edited row.
  EditRow<config::TbUnlockBase>(1006, [](config::CfgUnlockBase& row) { row.ConditionParams = {{1, 99999}}; });
  game::UnlockManager::Instance().Init();
  const std::string dot = DailyCopyMapManager::ItemRedDot(1003);
  // The list heeds the lock and the push does not: 3 tickets set here leave the dot at 0, while 2
  // tickets pushed below light it.
  Hub().SetCopyMapData(1003, 3, 0);
  EXPECT_EQ(game::RedDotManager::Instance().GetValue(dot), 0);
  Hub().ApplyTicket(1003, 2);
  EXPECT_EQ(game::RedDotManager::Instance().GetValue(dot), 1);
  EXPECT_EQ(Hub().TicketCount(1003), 2);
}

TEST_F(DungeonsTest, TheLadderStepsUpToTheFinishedLevelAndSaysWhyItStops) {
  // With 3 levels finished, a step up from 1 gives 2, but from 3 it is refused with a tip that
  // names level 3. At 30, the ladder's end, the tip is another one. With nothing finished, and on
  // a step down from level 1, the refusal is silent.
  const struct {
    int32_t finished, select;
    bool isNext, moves;
    int32_t after;
    std::string tip;
  } cases[] = {
      {0, 0, false, false, 0, ""},
      {0, 0, true, false, 0, ""},
      {3, 1, true, true, 2, ""},
      {3, 3, true, false, 3, Localize("ui_daily_copyamp_max_level", 3)},
      {30, 30, true, false, 30, Localize("ui_daily_copyamp_max_level_reached")},
      {3, 1, false, false, 1, ""},
      {3, 3, false, true, 2, ""},
  };
  // The row that starts at 30 tests the ladder's end only while the content has exactly 30 levels.
  ASSERT_EQ(Na().MaxLevelId, 30);
  for (const auto& c : cases) {
    Na().SetFinishedLevelId(c.finished);
    // Set after the finished level, so that the row's own start holds whatever the setter does to
    // the selection.
    Na().SelectLevelId = c.select;
    EXPECT_EQ(c.isNext ? Na().NextLevel() : Na().PreLevel(), c.moves) << c.select;
    EXPECT_EQ(Na().SelectLevelId, c.after) << c.select;
    // Tips come one at a time, seconds apart.
    run.StepSeconds(5);
    const std::vector<std::string> tips = TakeTips();
    if (c.tip.empty()) {
      EXPECT_THAT(tips, IsEmpty()) << c.select;
    } else {
      EXPECT_THAT(tips, ElementsAre(c.tip)) << c.select;
    }
  }
}

TEST_F(DungeonsTest, TheServersRefusalsHaveTheirOwnWords) {
  // The first two codes have their own text. 200402 and 200403 fall to the general one, which
  // carries the code itself.
  for (const auto& [code, text] : {std::pair{200400, "进入每日副本门票不足"},
                                   {200401, "无法找到副本配置ID"},
                                   {200402, "未知错误Code:200402"},
                                   {200403, "未知错误Code:200403"}}) {
    DailyCopyMapDispatcher::Tips(code);
    run.StepSeconds(5);
    EXPECT_THAT(TakeTips(), ElementsAre(text)) << code;
  }
}

TEST_F(DungeonsTest, WithoutTicketsTheEntryOnlyTipsAndAOneTicketEntryLeavesTheCountToTheServer) {
  run.Server().WithRole("veteran", [](simserver::SRolePlayer& player) {
    // Removes all but one ticket, whatever number the role holds: of 3, it takes 2.
    player.RemoveItem(kNaTicket, static_cast<int32_t>(player.GetItemNumber(kNaTicket)) - 1);
  });
  Settle();
  ASSERT_EQ(Hub().TicketCount(1001), 1);
  Hub().RequestNaData();
  Settle();
  Hub().RequestNaEnter();
  // No step has run since the request, so a count of 1 shows that the client takes nothing off by
  // itself. Once in battle, the server's push has made it 0.
  EXPECT_EQ(Hub().TicketCount(1001), 1) << "until the server's push";
  ASSERT_TRUE(InBattle());
  EXPECT_EQ(Entries(), 1);
  EXPECT_EQ(Hub().TicketCount(1001), 0);

  battle::LeaveBattle();
  run.StepSeconds(2);
  // Drops the tips of the battle and of leaving it, so that the refusal below stands alone.
  TakeTips();
  Hub().RequestNaEnter();
  Settle();
  EXPECT_THAT(TakeTips(), ElementsAre(Localize("ui_daily_copyamp_ticket_not_enough")));
  // Still the one entry from before: the client refused the second without sending it.
  EXPECT_EQ(Entries(), 1);
}

TEST_F(DungeonsTest, TheLevelEnteredKeepsItsStrengthAndAgainEntersTheSelectedLevel) {
  ServerWins(3);
  Hub().RequestNaData();
  Settle();
  // With 3 levels won, the answer selects the next one, 4. The test then picks 2, so that the
  // entered level and the default selection differ.
  ASSERT_EQ(Na().SelectLevelId, 4);
  Na().SelectLevelId = 2;
  Hub().RequestNaEnter();
  ASSERT_TRUE(InBattle());
  // The ticket's push makes a shown ladder ask again, which moves the selection back to the top.
  Hub().RequestNaData();
  Settle();
  EXPECT_EQ(Na().SelectLevelId, 4);
  // The running battle holds on to level 2 and its strength of 1.3, though 4 is selected. Had it
  // followed the selection, the strength would be the 2.05 seen after the second entry.
  EXPECT_EQ(Hub().BattleData()->LevelId, 2);
  EXPECT_FLOAT_EQ(Fight().Mode()->Difficulty(), 1.3f);

  // "Again" is a fresh entry, as the ladder's own button makes it: at the level selected now, with its strength.
  battle::FightAgain();
  run.StepSeconds(1);
  ASSERT_TRUE(InBattle());
  EXPECT_EQ(Entries(), 2);
  EXPECT_EQ(Hub().BattleData()->LevelId, 4);
  EXPECT_FLOAT_EQ(Fight().Mode()->Difficulty(), 2.05f);
}

}  // namespace
}  // namespace emberwick::dungeons
