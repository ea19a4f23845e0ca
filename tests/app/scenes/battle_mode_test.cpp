// The shell fights whatever mode a feature hands it, and the battle asks that mode wherever battles differ.
#include "app/scenes/change_map.h"
#include "battle/level/battle_panels.h"
#include "battle/level/level_test.h"
#include "drive/finger.h"
#include "drive/widgets.h"
#include "game/battle_mode/scene_gate.h"
#include "game/role/hero_roster.h"

namespace emberwick::battle {
namespace {

using testing::ElementsAre;

// Notes what the battle tells it and asks of it.
struct NotingMode final : game::BattleMode {
  // Points into the mode itself, so the level lives as long as the mode does.
  const game::ISceneFightData* LevelData() const override { return &level; }
  float Difficulty() const override { return 1; }
  // Without a server type, the test expects neither the kill nor the end of the battle to be
  // reported to the server.
  std::optional<int32_t> ServerBattleType() const override { return std::nullopt; }
  game::HeroList Heroes() const override { return heroes; }

  // Other kinds of event are dropped, so the test can list the notes exactly.
  void OnEvent(game::EBattleEvent kind, int32_t id) override {
    if (kind == game::EBattleEvent::MonsterDead) notes.push_back(fmt::format("monster {} dead", id));
  }
  void OnFightEnd() override { notes.emplace_back("end"); }
  void OnExit() override { notes.emplace_back("exit"); }
  // The way out is the mode's own work: it starts the change to the city itself. Its note is
  // written before that change, so "leave" precedes the "exit" that the change brings.
  void Leave() override {
    notes.emplace_back("leave");
    game::EnterCity();
  }
  bool CanFightAgain() const override { return true; }
  void FightAgain() override { notes.emplace_back("again"); }

  TestFightData level;
  game::HeroList heroes;
  std::vector<std::string> notes;
};

class BattleModeTest : public BattleTest {
 protected:
  void AwaitChange() {
    ASSERT_TRUE(run.StepUntil([] { return !app::ChangeMap::Running(); }, 5));
  }

  drive::Finger finger{run};
};

TEST_F(BattleModeTest, TheBattleShowsTheModesLevelFieldsItsHeroesAndLeavesTheWayOutToIt) {
  auto mode = std::make_shared<NotingMode>();
  mode->level.name = "Practice Yard";
  // Order counts: 1003 comes first and must therefore lead, although its id is the higher one.
  mode->heroes = {game::Roster().GetHeroByCfg(1003), game::Roster().GetHeroByCfg(1001)};
  game::EnterBattle(mode, kLevel);
  AwaitChange();

  EXPECT_EQ(drive::TextOf(*drive::FindWidget("UIFightTipPanel/LevelName")), "Practice Yard");
  EXPECT_EQ(Leader().Info()->ConfigId, 1003);
  EXPECT_EQ(Fight().FightHeroManager().GetBattleHeroCount(), 2);

  Fight().ReadyToGo();
  run.StepSeconds(2.6);
  // The monster falls before the leader, so that its note comes before "end". The damage is far
  // beyond what either can survive.
  Fight().Attack(nullptr, &Spawn(2001, {18, 0, 18}), 1'000'000);
  Fight().Attack(nullptr, &Leader(), 1'000'000);
  run.StepSeconds(8);
  EXPECT_EQ(run.Server().ReceivedCount("C2S_BattleEnd_Test"), 0);
  EXPECT_EQ(run.Server().ReceivedCount("C2S_BattleKillMonster_Test"), 0);
  // FightAgain does nothing here but take a note, so the finished panel is still up for the tap on
  // the exit.
  finger.Tap("UIFightFinishedPanel/AgainBattle");
  finger.Tap("UIFightFinishedPanel/Exit_Btn");
  AwaitChange();

  EXPECT_THAT(mode->notes, ElementsAre("monster 2001 dead", "end", "again", "leave", "exit"));
  EXPECT_EQ(engine::World::Current().SceneName(), "MainCity");
  // The battle has let go of the mode, while the test's own shared pointer keeps the notes
  // readable.
  EXPECT_EQ(Fight().Mode(), nullptr);
}

}  // namespace
}  // namespace emberwick::battle
