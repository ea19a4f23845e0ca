// A battle on an empty field, with ways to set its goal and to watch its events.
#pragma once

#include "battle/support/battle_test.h"
#include "battle/units/heroes/scene_fighter_hero_unit.h"
#include "framework/core/events/event_controller.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "support/panels.h"

namespace emberwick::battle {

struct TestFightData final : game::ISceneFightData {
  bool IsShowFightUI() const override { return true; }
  bool IsCanInitiativeExit() const override { return true; }
  bool IsShowTime() const override { return true; }
  std::string Name() const override { return name; }
  std::string Desc() const override { return {}; }
  const std::vector<int32_t>& TypeValue() const override { return args; }
  int32_t LevelType() const override { return static_cast<int32_t>(type); }
  const game::PropList& GetRewardList() const override { return rewards; }
  bool IsKillBossEndFight() const override { return endsWithBoss; }

  std::string name;
  ELevelType type = ELevelType::KillMonster;
  std::vector<int32_t> args{999};
  game::PropList rewards;
  bool endsWithBoss = false;
};

// A battle of the tests' own on that level, which the server hears of as a level of the campaign unless told otherwise.
struct TestMode final : game::BattleMode {
  explicit TestMode(TestFightData data, std::optional<int32_t> serverType = 1)
      : data(std::move(data)), serverType(serverType) {}

  const game::ISceneFightData* LevelData() const override { return &data; }
  float Difficulty() const override { return 1; }
  std::optional<int32_t> ServerBattleType() const override { return serverType; }
  void Leave() override {}

  TestFightData data;
  std::optional<int32_t> serverType;
};

class LevelTest : public BattleTest, public Object {
 protected:
  static constexpr int32_t kGloomling = 2001;
  static constexpr int32_t kBoss = 3001;
  static inline const Vec3 kFarAway{18, 0, 18};

  // Starts the battle afresh in the scene that stands, and waits out the ready sequence.
  void Restart(const TestFightData& data = {}, int32_t seconds = 0) {
    Fight().OnChangeMap();
    Fight().InitBattle(std::make_shared<TestMode>(data), seconds, kLevel);
    Fight().ReadyToGo();
    run.StepSeconds(2.6);
  }

  static void Kill(SceneFighterObject& unit) { Fight().Attack(nullptr, &unit, 1'000'000); }

  int Reports() {
    run.StepSeconds(0.2);
    return run.Server().ReceivedCount("C2S_BattleEnd_Test");
  }

  static size_t LivingMonsters() {
    return std::ranges::count_if(Monsters().GetMonsterList(), [](const auto* monster) { return !monster->IsDead(); });
  }
};

}  // namespace emberwick::battle
