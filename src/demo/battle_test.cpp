/*
 * Stages a whole battle in a scene built from text. HeroTest prepares the framework in OnCreated,
 * then StartAsync loads the texts and tables, lends the game a roster, creates the team, monsters
 * and chests, and starts the fight. OnFrame drives the framework's and the battle's managers, and
 * OnDestroyed takes the roster back. The level, mode and roster classes supply what the battle
 * asks for: its goal, its heroes and a way out.
 */
#include "demo/battle_test.h"

#include <algorithm>

#include "battle/level/battle_panels.h"
#include "battle/level/chests/scene_chest_manager.h"
#include "battle/level/scene_fight_manager.h"
#include "battle/level/targets/scene_fight_target.h"
#include "battle/units/heroes/scene_fighter_hero_unit_manager.h"
#include "battle/units/monsters/scene_monster_data.h"
#include "battle/units/monsters/scene_monster_manager.h"
#include "battle/units/team/team_unit_manager.h"
#include "config/configure_manager.h"
#include "config/generated/monsters.h"
#include "config/generated/scene_objects.h"
#include "demo/scenes.h"
#include "engine/base/clock.h"
#include "engine/base/console.h"
#include "engine/base/random.h"
#include "engine/render/follow_camera.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "framework/core/entity/master_entity.h"
#include "framework/core/log/klog.h"
#include "framework/core/time/time_info.h"
#include "framework/core/time/time_task.h"
#include "framework/core/time/timer_component.h"
#include "framework/presentation/audio/audio_manager.h"
#include "framework/presentation/camera/camera_mgr.h"
#include "framework/presentation/scene/game_unit_creater.h"
#include "framework/presentation/text/device_localization.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/role/role_player_manager.h"

namespace emberwick::demo {
namespace {

using framework::KLog;

// OwnHeroes counts up from here, so with five heroes the tables must know 1001 to 1005.
constexpr int32_t kFirstHero = 1001;
constexpr int kHeroCount = 5;
constexpr int32_t kMonsterLevel = 2;
constexpr float kMonsterMoveSpeed = 1.5f;
constexpr int kDebugLogLevel = 2;

// Not an owner: the first HeroTest created enters itself and clears the entry when it is
// destroyed.
HeroTest* g_instance = nullptr;

// A base value times the multiplier, in single precision, rounded half to even.
int32_t Scaled(int64_t base, float multiplier) { return RoundToInt(static_cast<float>(base) * multiplier); }

// A template because monsters and chests have unrelated row types that share the columns read
// here. Fields not set here keep the defaults of SceneMonsterData.
template <class Row>
battle::SceneMonsterData ScaledRecord(const Row& row, float multiplier, Vec3 position) {
  battle::SceneMonsterData data;
  // Many units can come from one row, so each gets an id of its own, while ConfigId names the row.
  data.Id = Clock::Main().NewUniqueId();
  data.Level = kMonsterLevel;
  data.ConfigId = row.Id;
  // With a multiplier of 1.5, a base of 15 gives 22.5 and is stored as 22.
  data.Attack = Scaled(row.BaseAttack, multiplier);
  data.Defence = Scaled(row.BaseDefense, multiplier);
  data.HP = Scaled(row.BaseHp, multiplier);
  data.AttackSpeed = 0;
  data.Position = position;
  return data;
}

// The team may walk a little past the spawns, and the ground reaches past that as far as the camera sees.
constexpr std::string_view kScene =
    "DemoBattleTest +SceneLight from=-0.6,0.65,-0.45 key=#9C8460 sky=#8890B4 ground=#7468A0 rim=#4C5C8C\n"
    "  SceneCamera pos=0,15,-12 rot=50,0,0 +Camera layers=-UI;-Display background=#1B1830\n"
    "  UIRoot layer=UI +UIRootInstance\n"
    "    UICamera pos=0,0,-100 +Camera orthographic size=960 layers=UI overlay depth=1\n"
    "    HudCanvas +Canvas camera=UICamera order=-10 +CanvasGroup\n"
    "    HudCacheCanvas +Canvas camera=UICamera order=-20 +CanvasGroup alpha=0 hit=false\n"
    "    PanelCanvas +Canvas camera=UICamera order=0\n"
    "  Ground pos=30,0,30 +NavGround size=76,76\n"
    "    Floor pos=4,-0.1,4 +BoxCollider size=110,0.2,110 solid\n"
    "      +MeshRenderer\n"
    "        box size=110,0.2,110 color=#54A05C\n"
    "  CameraVir rot=50,0,0 +VirtualCamera fov=44 lookAt=TargetGroup +CameraFraming distance=27 offset=0,0.6,0\n"
    "  TargetGroup\n";

}  // namespace

std::string BattleTestLevel::Name() const { return framework::Localize("demo_battle_test_name"); }

std::string BattleTestLevel::Desc() const { return framework::Localize("demo_battle_test_des"); }

int32_t BattleTestLevel::LevelType() const { return static_cast<int32_t>(battle::ELevelType::KillMonster); }

// The goal is the number of monsters that LoadLevelMonster places. Both use the same two
// constants, so a change of the grid changes the goal with it.
BattleTestMode::BattleTestMode() { m_level.m_typeValue = {HeroTest::kColumns * HeroTest::kRows}; }

game::HeroPtr BattleTestRoster::GetHero(int64_t id) const {
  // The projection reads the id through the shared pointer. An id that is not in the roster gives
  // null.
  const auto found = std::ranges::find(m_heroes, id, &game::HeroData::Id);
  return found == m_heroes.end() ? nullptr : *found;
}

game::HeroPtr BattleTestRoster::GetHeroByCfg(int32_t cfgId) const {
  // Config ids need not be unique in a list; the first match wins.
  const auto found = std::ranges::find(m_heroes, cfgId, &game::HeroData::CfgId);
  return found == m_heroes.end() ? nullptr : *found;
}

// Leaving this battle ends the whole program run, as there is no other screen to go back to from
// here.
void BattleTestMode::Leave() { engine::World::Current().RequestQuit(); }

HeroTest* HeroTest::Instance() { return g_instance; }

void HeroTest::OnCreated() {
  if (!g_instance) g_instance = this;
  // The panels and units are made by class name from the world's own classes, as the launcher would hand them over.
  framework::GameUnitCreater::Init(&engine::World::Current().Components());
  framework::Logger::Instance().SetILog(std::make_unique<framework::EngineLogger>());
  KLog::SetLogLevel(kDebugLogLevel);
  game::RolePlayerManager::Instance();
  // Has to exist before the first OnFrame, which uses the instance without a check. OnDestroyed
  // undoes it.
  framework::MasterEntity::Create();
}

// Nobody awaits the task, so an exception that escaped it would have no one to handle it;
// StartAsync therefore catches its own.
void HeroTest::OnStarted() { StartAsync(); }

void HeroTest::OnDestroyed() {
  if (g_instance == this) g_instance = nullptr;
  // m_roster is empty if the start failed before lending it. The game holds a bare pointer, so it
  // must be withdrawn before this object frees the roster.
  if (m_roster) game::LendRoster(nullptr);
  framework::MasterEntity::Destroy();
}

// Can run while StartAsync still waits for its files, so these managers get updates before there
// is a battle.
void HeroTest::OnFrame() {
  framework::TimeInfo::Instance().Update();
  framework::TimeTaskManager::Instance().Update();
  framework::TimerComponent::Instance().Update();
  framework::MasterEntity::Instance()->Update();
  framework::CameraMgr::Instance().Update();
  battle::SceneFightManager::Instance().Update();
}

GameTask<> HeroTest::StartAsync() {
  try {
    // Not awaited: the music is left to the callback, and the steps below go on.
    framework::AudioManager::Instance().Init(
        {this, [] { framework::AudioManager::Instance().PlayMusic("SFX_MainBG"); }});
    co_await framework::ReloadLocalization();
    // Must finish before LoadLevelMonster, since asking for a table that is not loaded throws.
    co_await config::ConfigureManager::Init();
    framework::UIMgr::Instance().ShowPanel(battle::panel::kJoyStick);

    m_roster = std::make_unique<BattleTestRoster>(OwnHeroes());
    // The roster stays owned by this object, and the game gets only a pointer.
    game::LendRoster(m_roster.get());
    auto mode = std::make_shared<BattleTestMode>();
    CreateTeam(m_roster->GetBattleHeroList());
    // A multiplier of 1 leaves the tables' base values as they are.
    LoadLevelMonster(1);
    battle::SceneFightManager& fight = battle::SceneFightManager::Instance();
    // Comes after the team, monsters and chests have been created; ReadyToGo then follows as the
    // last step.
    fight.InitBattle(mode, kBattleSeconds, 0);
    fight.ReadyToGo();
  } catch (const std::exception& error) {
    // A failure is logged and not passed on. What was set up before it stays, and OnFrame keeps
    // running.
    console::Error(std::string("the battle test could not start: ") + error.what());
  }
}

game::HeroList HeroTest::OwnHeroes() {
  game::HeroList heroes;
  for (int i = 0; i < kHeroCount; ++i) {
    auto hero = std::make_shared<game::HeroData>();
    hero->Init(Clock::Main().NewUniqueId(), kFirstHero + i, 1, 1, true);
    heroes.push_back(std::move(hero));
  }
  return heroes;
}

void HeroTest::CreateTeam(const game::HeroList& heroes) {
  battle::MainTeamUnit& team = *battle::TeamUnitManager::Instance().CreateMainTeamUnit();
  team.GetNode()->SetName("PowerMetaTable");
  team.SetPosition(Vec3(0));
  MainTeamUnit = &team;
  // Without this node the team is still made and only the camera is left alone. If the node is
  // there, it must carry a VirtualCamera, as the one in kScene does.
  if (engine::Node* rig = engine::World::Current().Find("CameraVir")) {
    VirtualCamera = rig->GetComponent<engine::VirtualCamera>();
    // The camera follows the team but looks at another node, TargetGroup.
    VirtualCamera->SetFollow(team.GetNode());
    VirtualCamera->SetLookAt(engine::World::Current().Find("TargetGroup"));
    framework::CameraMgr::Instance().SetVirtualCamera(VirtualCamera.Get());
  }
  // Each hero's id is unique, as the battle's table of heroes needs.
  for (const game::HeroPtr& hero : heroes) {
    // Heroes not marked for battle stay in the roster only. The id passed is a new one for the
    // battle, not the hero's own Id.
    if (hero->IsBattle) AddNewHero(Clock::Main().NewUniqueId(), hero, 0);
  }
}

void HeroTest::AddNewHero(int64_t id, const game::HeroPtr& heroData, int32_t columIndex) {
  battle::SceneFighterHeroUnitManager::Instance().AddNewHero(id, heroData, columIndex);
}

// The multiplier affects attack, defence and HP; the move speed is the same at any value.
void HeroTest::LoadLevelMonster(float levelAttributeMultiplier) {
  const config::Tables& tables = config::ConfigureManager::CfgTable();
  Random& random = Random::Main();
  // The grid starts at the origin, where CreateTeam puts the team, and grows along x with i and
  // along z with j.
  for (int i = 0; i < kColumns; ++i) {
    for (int j = 0; j < kRows; ++j) {
      // Drawn anew for each cell, so rows can repeat. Every id in kMonsterIds needs a row: Get
      // throws otherwise, and the catch in StartAsync ends the setup.
      const config::CfgMonsterBase& row = tables.TbMonsterBase().Get(kMonsterIds[random.Index(std::size(kMonsterIds))]);
      battle::SceneMonsterData data =
          ScaledRecord(row, levelAttributeMultiplier, Vec3(kMonsterSpacing * i, 0, kMonsterSpacing * j));
      // Set here and not in ScaledRecord, which serves the chests too.
      data.MoveSpeed = kMonsterMoveSpeed;
      data.MonsterType = row.MonsterType;
      data.BehaviorTree = row.BehaviorTree;
      // The manager hands a fallen monster to the drops.
      battle::SceneMonsterManager::Instance().CreateMonster(data);
    }
  }
  // As many chests as monsters, on a second grid from the same origin with its own spacing.
  for (int i = 0; i < kColumns; ++i) {
    for (int j = 0; j < kRows; ++j) {
      // Every id in kChestIds needs a row, as with the monsters.
      const config::CfgChest& row = tables.TbChest().Get(kChestIds[random.Index(std::size(kChestIds))]);
      const battle::SceneMonsterData data =
          ScaledRecord(row, levelAttributeMultiplier, Vec3(kChestSpacing * i, 0, kChestSpacing * j));
      // The manager opens the chest through the battle.
      battle::SceneChestManager::Instance().CreateChestBox(data.Id, row.Type, data);
    }
  }
}

void MoveComponent::Awake() { KLog::Error("MoveComponent"); }

void MoveComponent::Setup() { KLog::Info("Setup"); }

void OpenBattleTest(engine::World& world) {
  // The result is dereferenced at once, so kScene has to be a text that loads.
  engine::Node& root = *world.LoadScene(*engine::Template::FromText(kScene));
  // Added only when the scene stands, because CreateTeam looks up CameraVir and TargetGroup in it
  // by name.
  root.AddComponent<HeroTest>();
}

}  // namespace emberwick::demo
