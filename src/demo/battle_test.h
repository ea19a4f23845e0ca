// The smallest whole battle: a team of the scene's own heroes against a field of monsters and chests, started without
// a login, a server or a change of scene, on a level that the scene makes for itself.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/task.h"
#include "engine/scene/component.h"
#include "framework/core/entity/component.h"
#include "game/battle_mode/battle_mode.h"
#include "game/role/hero_roster.h"

namespace emberwick::engine {
class VirtualCamera;
}  // namespace emberwick::engine

namespace emberwick::battle {
class MainTeamUnit;
}  // namespace emberwick::battle

namespace emberwick::demo {

// The test's level: defeat every monster of the field within the hour, with nothing to win.
class BattleTestLevel final : public game::ISceneFightData {
 public:
  bool IsShowFightUI() const override { return true; }
  bool IsCanInitiativeExit() const override { return true; }
  bool IsShowTime() const override { return true; }
  std::string Name() const override;
  std::string Desc() const override;
  const std::vector<int32_t>& TypeValue() const override { return m_typeValue; }
  int32_t LevelType() const override;
  const game::PropList& GetRewardList() const override { return m_rewards; }
  bool IsKillBossEndFight() const override { return false; }

 private:
  std::vector<int32_t> m_typeValue;
  game::PropList m_rewards;

  friend class BattleTestMode;
};

// The heroes of the test, lent as the role's own: all of them fight, none can be unlocked or equipped.
class BattleTestRoster final : public game::HeroRoster {
 public:
  explicit BattleTestRoster(game::HeroList heroes) : m_heroes(std::move(heroes)) {}

  game::HeroPtr GetHero(int64_t id) const override;
  game::HeroPtr GetHeroByCfg(int32_t cfgId) const override;
  game::HeroList GetBattleHeroList() override { return m_heroes; }
  game::HeroPtr GetBattleHeroByCfg(int32_t cfgId) override { return GetHeroByCfg(cfgId); }
  game::HeroPtr GroupLeader() override { return m_heroes.empty() ? nullptr : m_heroes.front(); }
  void CalcCareerHeroCount() override {}
  void CheckAutoUnlockHero(std::span<const int32_t>) override {}
  bool IsCanUnlockHeroByItemId(int32_t) const override { return false; }
  void UnlockHeroByItemId(int32_t, Delegate<> finished) override { finished(); }
  void RequestHeroEquipOn(int64_t, int32_t, game::ItemUid) override {}
  void RequestHeroEquipOff(int64_t, int32_t, game::ItemUid) override {}

 private:
  game::HeroList m_heroes;
};

// The battle as the test fights it: its own level, the lent heroes, no server, and leaving it ends the demo.
class BattleTestMode final : public game::BattleMode {
 public:
  BattleTestMode();

  const game::ISceneFightData* LevelData() const override { return &m_level; }
  float Difficulty() const override { return 1; }
  bool HasSectionsAndWaves() const override { return false; }
  std::optional<int32_t> ServerBattleType() const override { return std::nullopt; }
  void Leave() override;

 private:
  BattleTestLevel m_level;
};

class HeroTest final : public engine::Component {
 public:
  static constexpr int kColumns = 5;
  static constexpr int kRows = 5;
  static constexpr float kMonsterSpacing = 10;
  static constexpr float kChestSpacing = 15;
  static constexpr int32_t kMonsterIds[] = {103001};
  static constexpr int32_t kChestIds[] = {10000, 10001, 10002};
  static constexpr int32_t kBattleSeconds = 3600;

  // The first that wakes.
  static HeroTest* Instance();

  std::vector<int32_t> HeroList;
  Handle<battle::MainTeamUnit> MainTeamUnit;
  Handle<engine::VirtualCamera> VirtualCamera;

  // Spawns the field: a monster every ten units and a chest every fifteen, each with its attributes times the value.
  void LoadLevelMonster(float levelAttributeMultiplier);
  void AddNewHero(int64_t id, const game::HeroPtr& heroData, int32_t columIndex);
  // The heroes who fight, all of them at level 1 and one star.
  static game::HeroList OwnHeroes();

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  void OnFrame() override;
  GameTask<> StartAsync();
  void CreateTeam(const game::HeroList& heroes);

  std::unique_ptr<BattleTestRoster> m_roster;
};

// An entity's component that only says when it wakes and is set up; nothing adds it yet.
class MoveComponent final : public framework::Component {
 public:
  void Awake() override;
  void Setup() override;
};

// Where the warning area of the scene will be told that the team has come in; it does nothing yet.
class IsEnterWarningArea final : public engine::Component {};

}  // namespace emberwick::demo
