/*
 * Plays short battles and checks how damage, goals, the clock and the reports to the server act on
 * one another. A table test runs one battle after another in the same scene: Restart begins it,
 * its happenings are fed in, and time is run past its limit. The remaining tests look at the
 * edges, such as blows before the fight is on, an end during the ready sequence, and leaving
 * before the result is shown.
 */
#include "battle/level/battle_panels.h"
#include "battle/level/level_test.h"

namespace emberwick::battle {
namespace {

using FightTest = LevelTest;

TEST_F(FightTest, DamageCountsOnlyWhileTheFightIsOn) {
  EnterScene();
  SceneMonster& monster = Spawn(kGloomling, kFarAway);
  const int64_t hp = monster.GetHp();
  Kill(monster);
  EXPECT_EQ(monster.GetHp(), hp);

  // No time is stepped after this call, yet the blows below land: damage counts from here on, not
  // from the end of the ready sequence.
  Fight().ReadyToGo();
  monster.ForbidUnderAttack(true);
  Kill(monster);
  monster.ForbidUnderAttack(false);
  Fight().Attack(nullptr, &monster, hp - 1);
  EXPECT_EQ(monster.GetHp(), 1);
  Fight().Attack(nullptr, &monster, 1);
  // A second blow on the dead monster must not count it again, so the kill count stays at one.
  Kill(monster);
  EXPECT_TRUE(monster.IsDead());
  EXPECT_EQ(Fight().CurrentKillMonsterCount(), 1);
}

TEST_F(FightTest, EachTargetIsSettledByItsOwnHappenings) {
  using enum ELevelType;
  const auto kill = [](int32_t id) { return [id] { Kill(Spawn(id, kFarAway)); }; };
  const auto escape = [] { Fight().OnMonsterEscape(&Spawn(kGloomling, kFarAway)); };
  const struct {
    const char* name;
    ELevelType type;
    std::vector<int32_t> args;
    bool endsWithBoss;
    std::vector<std::function<void()>> happenings;
    // True where the happenings themselves end the battle; the others run until the 2 s limit.
    bool endsEarly;
    bool won;
  } cases[] = {
      {"kills", KillMonster, {2}, false, {kill(kGloomling), escape, kill(kBoss)}, true, true},
      {"too few kills", ELevelType{9}, {2}, false, {kill(kGloomling)}, false, false},
      {"a boss ends it short", KillMonster, {2}, true, {kill(kBoss)}, true, false},
      {"the boss", KillBoss, {1}, true, {kill(kGloomling), kill(kBoss)}, true, true},
      {"enough heroes", AliveHero, {1, 0}, false, {kill(kBoss)}, false, true},
      {"too few heroes", AliveHero, {2, 0}, false, {}, false, false},
      {"escapes held", PreventEscape, {2}, false, {escape}, false, true},
      {"escapes", PreventEscape, {2}, false, {escape, escape}, true, false},
      {"the last hero", PreventEscape, {2}, false, {[] { Kill(Leader()); }}, true, false},
  };
  EnterScene();
  int reports = 0;
  for (const auto& one : cases) {
    SCOPED_TRACE(one.name);
    TestFightData data;
    data.type = one.type;
    data.args = one.args;
    data.endsWithBoss = one.endsWithBoss;
    Restart(data, 2);
    for (const auto& happen : one.happenings) {
      ASSERT_TRUE(Fight().IsFighting());
      happen();
    }
    EXPECT_EQ(Fight().IsFighting(), !one.endsEarly);
    run.StepSeconds(2.1);
    EXPECT_FALSE(Fight().IsFighting());
    EXPECT_EQ(Fight().BattleResult(), one.won);
    // The battle is over by now, so this call must not send a second report: the running count
    // rises by one per case.
    Fight().EndFight();
    EXPECT_EQ(Reports(), ++reports);
  }
}

TEST_F(FightTest, LosingTheProtectedNpcLosesTheBattle) {
  run.AllowError("AliveTowerTarget");
  EnterScene(R"({"NPCs": [{"id": 6, "x": 500}, {"id": 1, "x": -500}]})");
  TestFightData data;
  data.type = ELevelType::AliveTower;
  data.args = {1, 1};
  Restart(data);
  const auto npcWithId = [](int32_t id) {
    const auto npcs = engine::World::Current().FindAll<SceneFighterObject>();
    return *std::ranges::find_if(
        npcs, [id](auto* unit) { return unit->Kind() == combat::FighterKind::Npc && unit->Info()->ConfigId == id; });
  };
  // The first of the args is the id that matters: the fall of NPC 6 leaves the target complete,
  // while that of NPC 1 ends the battle.
  npcWithId(6)->Dead();
  EXPECT_TRUE(Fight().FightTarget()->IsComplete());
  Kill(*npcWithId(1));
  EXPECT_FALSE(Fight().IsFighting());
  EXPECT_FALSE(Fight().BattleResult());
}

TEST_F(FightTest, AnEndDuringTheReadySequenceStartsNothingAfterwards) {
  EnterScene();
  Fight().ReadyToGo();
  run.StepSeconds(0.5);
  const int32_t seconds = Fight().BattleTime();
  Kill(Leader());
  EXPECT_FALSE(IsPanelShown(panel::kFightTip));
  Fight().ReadyToGo();
  run.StepSeconds(4.5);
  EXPECT_FALSE(Fight().IsFighting());
  EXPECT_FALSE(IsPanelShown(panel::kJoyStick));
  EXPECT_EQ(Fight().BattleTime(), seconds);
  // The result panel lags behind the end: still hidden 4.5 s after it, shown by 5.5 s.
  EXPECT_FALSE(IsPanelShown(panel::kFightFinished));
  run.StepSeconds(1);
  EXPECT_TRUE(IsPanelShown(panel::kFightFinished));
}

TEST_F(FightTest, AModeKeptFromTheServerReportsNothingAndLeavingDropsItsResult) {
  EnterScene();
  TestFightData data;
  data.args = {1};
  Fight().InitBattle(std::make_shared<TestMode>(data, std::nullopt), 0, kLevel);
  Fight().ReadyToGoSilent();
  Kill(Spawn(kGloomling, kFarAway));
  EXPECT_TRUE(Fight().BattleResult());
  EXPECT_EQ(Reports(), 0);
  EXPECT_EQ(run.Server().ReceivedCount("C2S_BattleKillMonster_Test"), 0);
  // Leaving comes within the wait before the result panel, and the 6 s that follow outlast that
  // wait, so a result that was not dropped would show.
  Fight().OnChangeMap();
  run.StepSeconds(6);
  EXPECT_FALSE(IsPanelShown(panel::kFightFinished));
}

}  // namespace
}  // namespace emberwick::battle
