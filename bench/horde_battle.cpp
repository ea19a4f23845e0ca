/*
 * Sets up a level with a full team and a horde, then keeps the fight going while frames are timed.
 * Monsters hold out through a huge pool of health, and heroes through a refill before each frame.
 * One frame counter drives the team's alternation of standing and moving and carries on from one
 * measurement to the next. The killing blow ends the stalemate on demand, after which the counts
 * of living monsters and of remaining bodies can be followed separately.
 */
#include "bench/horde_battle.h"

#include <algorithm>

#include "battle/level/scene_fight_manager.h"
#include "battle/units/monsters/scene_monster_manager.h"
#include "battle/units/team/team_unit_manager.h"
#include "bench/benchmarks.h"
#include "combat/abilities/spell_component.h"
#include "combat/text/skill_file.h"
#include "config/generated/main_levels.h"
#include "config/generated/monsters.h"
#include "drive/commands/battle_commands.h"
#include "drive/finger.h"
#include "engine/base/random.h"
#include "engine/navigation/navigation.h"
#include "framework/core/events/event_controller.h"

namespace emberwick::bench {
namespace {

using battle::SceneMonsterManager;

constexpr int32_t kLevel = 101;
constexpr int32_t kFirstHero = 1001;
constexpr int kTeamSize = 9;
// Blobs, fliers, tanks and shooters.
constexpr int32_t kMonsterKinds[] = {2001, 2001, 2001, 2002, 2003, 2004};
constexpr int64_t kEndlessHp = 100'000'000;

// A hero casts only what has a row, so the blow takes the place of a skill level that the leader has not reached.
constexpr int32_t kKillingBlowId = 100115;
constexpr std::string_view kKillingBlow = R"(
skill 100115 distance=99 hurt=fx_hit
  damage 1000000000
  execution 0.2
    item SelectedPosition at=0.1 for=0.1 sphere=99
)";

// Draws a direction and a distance of 4 to 20 from the origin, and draws again until the point
// lies on the navigation mesh. The mesh is that of the current world, so the level must have been
// entered.
void SpawnMonster(int32_t kind, Random& random) {
  const engine::NavMesh& mesh = engine::World::Current().Service<engine::Navigation>().Mesh();
  Vec3 place;
  do place = FromYaw(random.Range(0.f, 360.f)) * kForward * random.Range(4.f, 20.f);
  while (!mesh.Contains(place));

  auto data =
      battle::SceneMonsterData::FromRow(config::ConfigureManager::CfgTable().TbMonsterBase().Get(kind), 1, place);
  // These values replace the ones from the table row in this monster's data before it is created.
  data.HP = kEndlessHp;
  data.Attack = 1;
  data.HitMiss = 0;
  data.BehaviorTree = "monster_chase";
  SceneMonsterManager::Instance().CreateMonster(data);
}

template <class Asset>
void AddIfOfKind(engine::AssetCatalogue& assets, const combat::AssetBlock& block) {
  // Blocks of another kind are passed over, so a caller can offer the same block to several asset
  // types and only the matching one decodes it.
  engine::AssetFile file{block.address, {}, block.ToText(), assets};
  if (block.Kind() == Asset::kKind) assets.Add<Asset>(block.address, Asset::Decode(file));
}

}  // namespace

HordeBattle::HordeBattle(int monsters) {
  localserver::RolePreset role{.name = "Ashby", .pastGuides = true};
  for (int i = 0; i < kTeamSize; ++i) role.heroes.push_back({kFirstHero + i});
  m_run.PrepareRole("veteran", role);
  m_run.Boot();
  drive::EditableRow<config::TbMainLevel>(kLevel).TypeValue = {INT32_MAX};
  m_run.LogIn("veteran");
  drive::EnterBareLevel(m_run, kLevel);

  drive::Finger(m_run).Tap("UIFightTipPanel");
  if (!m_run.StepUntil([] { return battle::SceneFightManager::Instance().IsFighting(); }, 10)) {
    throw drive::Failure("the battle did not start");
  }
  for (int i = 1; i < kTeamSize; ++i) drive::AddHero(kFirstHero + i);
  // The fixed seed makes each horde of the same size draw the same sequence of places, so runs can
  // be compared.
  Random random(1);
  // The kinds repeat every six monsters: of 12, six are 2001 and two each are 2002, 2003 and 2004.
  for (int i = 0; i < monsters; ++i) SpawnMonster(kMonsterKinds[i % std::size(kMonsterKinds)], random);
}

// Steering and healing come before the timed step, so their direct cost stays out of the returned
// figure.
double HordeBattle::RunFrame() {
  Steer();
  for (const auto& hero : battle::MainTeam()->HeroList()) {
    if (!hero->IsFullHealth()) hero->SetHp(*hero->GetAttributeValue(combat::EPropertyType::HpMax));
  }
  ++m_frame;
  return m_run.StepGameTimed();
}

// The frame count must be above zero. A multiple of 180 covers whole cycles of standing and
// moving, which gives every mean the same mixture.
double HordeBattle::MeanFrame(int frames) {
  double total = 0;
  for (int i = 0; i < frames; ++i) total += RunFrame();
  // Frames after the end of the battle would be cheaper and would flatter the mean.
  if (!battle::SceneFightManager::Instance().IsFighting()) throw drive::Failure("the battle ended too soon");
  return total / frames;
}

// Sends a joystick event only on the two frames of a cycle where the movement changes. Frame 0
// stops the team, frame 120 starts it at 0 degrees, frame 180 stops it again and frame 300 starts
// it at 90 degrees. Four cycles turn full circle, so the team does not drift ever further away.
void HordeBattle::Steer() const {
  constexpr int kCycleFrames = 180;
  constexpr int kStandingFrames = 120;
  const int cycle = m_frame / kCycleFrames, phase = m_frame % kCycleFrames;
  if (phase != 0 && phase != kStandingFrames) return;
  const Vec3 heading = FromYaw(static_cast<float>(cycle) * 90) * kForward * 100.f;
  framework::GameEventController::Instance().OnEvent(framework::EGameEventEnum::JoyStickMove,
                                                     phase == 0 ? Vec2(0) : Vec2(heading.x, heading.z));
}

// Registers the skill's blocks in the catalogue first, because the leader then loads the skill by
// its address. At least one hero and one monster must be present, as at(0) throws on an empty
// list.
void HordeBattle::CastKillingBlow() {
  engine::AssetCatalogue& assets = engine::World::Current().Assets();
  for (const combat::AssetBlock& block : combat::SplitSkillFile(kKillingBlow)) {
    AddIfOfKind<combat::SkillConfigObject>(assets, block);
    AddIfOfKind<combat::ExecutionObject>(assets, block);
  }
  combat::CombatEntity& leader = *battle::MainTeam()->HeroList().at(0)->GetCombatEntity();
  auto skill = leader.LoadSkill(kKillingBlowId, combat::SkillAddress(kKillingBlowId));
  // Steps the game until the skill has loaded and the leader's current cast is over.
  m_run.StepUntil([&] { return skill.IsDone() && !leader.Spells().SpellAction(); }, 5);
  leader.Spells().Spell(*skill.Result(), *SceneMonsterManager::Instance().GetMonsterList().at(0)->GetCombatEntity());
}

// Bodies stay in the manager's list for a while, so the dead have to be left out here.
int HordeBattle::LiveMonsters() const {
  const auto& monsters = SceneMonsterManager::Instance().GetMonsterList();
  return static_cast<int>(std::ranges::count_if(monsters, [](const auto* monster) { return !monster->IsDead(); }));
}

int HordeBattle::BodiesLeft() const {
  return static_cast<int>(SceneMonsterManager::Instance().GetMonsterList().size());
}

}  // namespace emberwick::bench
