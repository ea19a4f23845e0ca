/*
 * Drives battles for journeys and tests: enters and leaves levels, puts units on the field and
 * reads numbers back from the live scene. Commands take their words from an outline and act on the
 * game's own managers, while probes ask those managers or the current world afresh at each
 * reading, so no value is kept between them. A level change is requested first and then waited for
 * by stepping the run, so a caller gets control back once the new scene stands. Words that concern
 * the team fail with a message when the scene has none.
 */
#include "drive/commands/battle_commands.h"

#include <algorithm>

#include "app/scenes/change_map.h"
#include "battle/hud/heads/head.h"
#include "battle/hud/heads/monster_head.h"
#include "battle/level/npcs/scene_npc_manager.h"
#include "battle/level/scene_fight_manager.h"
#include "battle/units/heroes/scene_fighter_hero_unit_manager.h"
#include "battle/units/monsters/scene_monster_manager.h"
#include "battle/units/states/fsm_component.h"
#include "battle/units/team/team_unit_manager.h"
#include "config/configure_manager.h"
#include "config/generated/monsters.h"
#include "config/generated/scenes.h"
#include "drive/commands/vocabulary.h"
#include "drive/widgets.h"
#include "engine/base/clock.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "features/campaign/main_level_manager.h"
#include "features/heroes/hero_manager.h"

namespace emberwick::drive {
namespace {

using battle::SceneFighterHeroUnitManager;
using battle::SceneMonsterManager;

// Waits first for the change to begin and then for it to end, since the second test alone would
// hold at once, before anything had started. Call it straight after the request: a change that was
// already over would leave the first wait to run out. Each half has its own ten seconds.
void AwaitSceneChange(GameRun& run) {
  constexpr double kPatienceSeconds = 10;
  if (!run.StepUntil([] { return app::ChangeMap::Running() != nullptr; }, kPatienceSeconds) ||
      !run.StepUntil([] { return app::ChangeMap::Running() == nullptr; }, kPatienceSeconds)) {
    throw Failure("the scene did not change");
  }
}

// Turns a missing team into a Failure with a message, so that a word used outside a battle never
// dereferences null.
battle::MainTeamUnit& Team() {
  if (!battle::MainTeam()) throw Failure("this scene has no team");
  return *battle::MainTeam();
}

// The second number of the pair is z, not height: 3 and 5 give (3, 0, 5).
Vec3 GroundPoint(const Outline& line, size_t word) {
  const auto point = line.WordAs<Vec2>(word);
  return {point.x, 0, point.y};
}

// The point is an offset from the team, not a place in the world, and each monster adds a random
// offset of its own. With the team at (10, 0, 0), the point 3,5 and a random offset of 1,-1, the
// monster stands at (14, 0, 4).
void Spawn(Journey&, const Outline& line) {
  line.AllowOnly({"count", "tree"});
  for (const Vec2 offset : SceneMonsterManager::GetRandomPos(line.Get("count", 1))) {
    const Vec3 position = Team().GetPos() + GroundPoint(line, 2) + Vec3(offset.x, 0, offset.y);
    SpawnMonster(line.WordAs<int32_t>(1), position, line.Find("tree"));
  }
}

// Here the point is a place in the world, unlike that of Spawn. Moving the team does not count on
// the heroes following: each is set down on the position read back from the team.
void PlaceTeam(Journey&, const Outline& line) {
  Team().SetPosition(GroundPoint(line, 1));
  for (const auto& hero : Team().HeroList()) hero->SetPosition(Team().GetPos());
}

// The list can still hold dead monsters, so a test that wants the living must ask for them itself.
template <class Test>
auto CountMonsters(Test test) {
  return std::ranges::count_if(SceneMonsterManager::Instance().GetMonsterList(), test);
}

// Takes a pointer, as the monster list holds them, so that it can be handed to CountMonsters as it
// is.
bool IsWindingUp(const battle::SceneMonster* monster) {
  return monster->Fsm().IsIn(battle::CharacterStateType::PRE_SKILL_STATE);
}

bool IsBoss(const battle::SceneMonster& monster) { return monster.GetMonsterType() == battle::monster_type::kBoss; }

// Folds a value of each hero in the scene.
template <class Number, class Fold>
Number FoldHeroes(Fold fold) {
  // The fold starts from zero, which is also the answer when there are no heroes. That suits sums
  // and the greatest of values that are not negative; a search for the least of positive values
  // would stay at zero.
  Number result{};
  for (const auto& hero : SceneFighterHeroUnitManager::Instance().GetHeroList()) result = fold(result, *hero);
  return result;
}

bool IsOffMesh(const battle::SceneObjectBase& unit) {
  return !engine::World::Current().Service<engine::Navigation>().Mesh().Contains(unit.GetPos());
}

// Takes the first open level in the order of the chapter's list, whatever its id, and gives 0 when
// none is open.
int32_t FirstOpenLevel() {
  for (const campaign::LevelPtr& level : campaign::MainLevelManager::Instance().GetMainLevelDataList()) {
    if (level->Status == campaign::ELevelStatus::Open) return level->LevelId;
  }
  return 0;
}

// Most probes need neither the journey nor an argument, so `add` wraps a plain reader and drops
// both. "overlap" and "spots" read their argument and therefore register themselves directly.
void AddProbes(Vocabulary& words) {
  const auto add = [&words](const std::string& name, auto read) {
    words.AddNumber(name, [read](Journey&, const std::string&) { return read(); });
  };
  add("open-level", FirstOpenLevel);
  add("fighting", [] { return int{battle::SceneFightManager::Instance().IsFighting()}; });
  add("kills", [] { return battle::SceneFightManager::Instance().CurrentKillMonsterCount(); });
  add("monsters", [] { return CountMonsters([](const auto* monster) { return !monster->IsDead(); }); });
  add("wind-ups", [] { return CountMonsters(IsWindingUp); });
  // The monsters' heads that damage numbers can float from, shown or not.
  add("number-heads", [] {
    const auto heads = engine::World::Current().FindAll<battle::MonsterHead>(true);
    return std::ranges::count_if(heads, [](const battle::MonsterHead* head) { return head->Numbers() != nullptr; });
  });
  add("bosses",
      [] { return CountMonsters([](const auto* monster) { return IsBoss(*monster) && !monster->IsDead(); }); });
  add("boss-wind-ups",
      [] { return CountMonsters([](const auto* monster) { return IsBoss(*monster) && IsWindingUp(monster); }); });
  add("heroes", [] { return SceneFighterHeroUnitManager::Instance().GetHeroList().size(); });
  add("heroes-walking", [] {
    // Each hero in the state adds true, which counts as 1.
    return FoldHeroes<int>(
        [](int sum, auto& hero) { return sum + hero.Fsm().IsIn(battle::CharacterStateType::MOVE_STATE); });
  });
  add("hero-hp", [] { return FoldHeroes<int64_t>([](int64_t sum, auto& hero) { return sum + hero.GetHp(); }); });
  add("hero-hp-percent", [] {
    const auto max = FoldHeroes<int64_t>([](int64_t sum, auto& hero) { return sum + hero.GetHPMax(); });
    // A percentage of the totals, not a mean of each hero's own: 50 of 100 and 300 of 300 give 350
    // * 100 / 400 = 87, rounded down. Multiplying comes first because 350 / 400 would already be 0
    // in whole numbers. Without heroes the greatest total is 0, and the test keeps it from being a
    // divisor.
    return max > 0 ? FoldHeroes<int64_t>([](int64_t sum, auto& hero) { return sum + hero.GetHp(); }) * 100 / max : 0;
  });
  add("units", [] { return engine::World::Current().FindAll<battle::SceneObjectBase>().size(); });
  add("heads", [] { return engine::World::Current().FindAll<battle::Head>(true).size(); });
  add("team-x", [] { return Team().GetPos().x; });
  add("team-z", [] { return Team().GetPos().z; });
  // The distance from the team to its farthest hero.
  add("team-spread", [] {
    return FoldHeroes<float>(
        [](float most, auto& hero) { return std::max(most, Distance(hero.GetPos(), Team().GetPos())); });
  });
  add("off-mesh", [] { return int{IsOffMesh(Team())}; });
  // 1 while the two widgets, "A,B", are both shown and cover some of the screen in common: a head and a row of the HUD.
  words.AddNumber("overlap", [](Journey&, const std::string& paths) {
    const size_t comma = paths.find(',');
    if (comma == std::string::npos) throw Failure(fmt::format("@overlap wants two paths, A,B: {}", paths));
    // A widget that is not found, or has no rectangle, gives nothing, and the probe then reads 0
    // instead of failing. Only an argument without a comma is an error.
    const auto shown = [](std::string_view path) -> std::optional<Rect> {
      const engine::Node* widget = FindWidget(path);
      const auto* rect = widget ? widget->GetComponent<engine::RectTransform>() : nullptr;
      return rect ? std::optional(rect->ScreenRect()) : std::nullopt;
    };
    const auto first = shown(std::string_view(paths).substr(0, comma));
    const auto second = shown(std::string_view(paths).substr(comma + 1));
    return first && second && !first->Intersection(*second).IsEmpty() ? 1 : 0;
  });
  // Counts the gathering spots of one kind that are not dead. Ids are compared as text, so the
  // argument must be written plainly: "007" does not match 7.
  words.AddNumber("spots", [](Journey&, const std::string& npcId) {
    return std::ranges::count_if(battle::SceneNpcManager::Instance().GetList(), [&](const battle::SceneNPC* npc) {
      return npc->NPCType() == config::ENPCType::Gather && !npc->IsDead() &&
             std::to_string(npc->Info()->ConfigId) == npcId;
    });
  });
}

}  // namespace

// The level is looked up before anything is requested, so an unknown id fails at once with its
// number and not after a long wait.
void EnterLevel(GameRun& run, int32_t levelId) {
  campaign::MainLevelManager& levels = campaign::MainLevelManager::Instance();
  const campaign::LevelPtr level = levels.GetLevel(levelId);
  if (!level) throw Failure(fmt::format("the current chapter has no level {}", levelId));
  levels.EnterGame(level);
  AwaitSceneChange(run);
}

// All edits come before EnterLevel, which starts the load. They outlast the visit: entering the
// same level again in this launch still meets the changed row.
void EnterBareLevel(GameRun& run, int32_t levelId, std::string sceneFile) {
  constexpr int32_t kSpareSceneFile = 9999;
  const std::string address = fmt::format("scene_{}", kSpareSceneFile);
  engine::World::Current().Assets().Add<engine::TextAsset>(
      address, std::make_shared<engine::TextAsset>(engine::TextAsset{address, std::move(sceneFile)}));
  config::CfgSceneBase& row = EditableRow<config::TbSceneBase>(levelId);
  // The row names its scene file by number and the asset is stored by address, so both must come
  // from the same constant: 9999 here and "scene_9999" above.
  row.SceneJsonConfig = kSpareSceneFile;
  row.WaveConfigId = row.SectionGroupId = row.MonsterNum = 0;
  // Both the fixed and the random birth places are reset; a random one left in the row could still
  // move the team from the origin.
  row.BirthStable = Vec2(0);
  row.BirthRandom.clear();
  EnterLevel(run, levelId);
}

void LeaveLevel(GameRun& run) {
  campaign::MainLevelManager::Instance().ExitGame();
  AwaitSceneChange(run);
}

// Looks the hero up by configured id among the role's heroes and gives the new unit a fresh unique
// id. A hero who is still locked also passes the check, as only a missing one is refused.
battle::SceneFighterHeroUnit& AddHero(int32_t heroId) {
  const game::HeroPtr hero = heroes::RoleHeroes().GetHeroByCfg(heroId);
  if (!hero) throw Failure(fmt::format("there is no hero {}", heroId));
  return *SceneFighterHeroUnitManager::Instance().AddNewHero(Clock::Main().NewUniqueId(), hero,
                                                             hero->CfgHeroBase->Position);
}

// Without a tree the monster keeps the one from its row. A given tree goes into this monster's own
// data, so the row and later monsters are unaffected.
battle::SceneMonster& SpawnMonster(int32_t monsterId, Vec3 position, const std::string* tree) {
  const config::CfgMonsterBase& row = config::ConfigureManager::CfgTable().TbMonsterBase().Get(monsterId);
  battle::SceneMonsterData data = battle::SceneMonsterData::FromRow(row, 1, position);
  if (tree) data.BehaviorTree = *tree;
  return *SceneMonsterManager::Instance().CreateMonster(data);
}

void AddBattleCommands(Vocabulary& words) {
  auto& commands = words.commands;
  // The word is evaluated and not read literally, so that the level can come from a probe such as
  // "open-level".
  commands["enter-level"] = [](Journey& journey, const Outline& line) {
    EnterLevel(journey.Run(), ParseValue<int32_t>(journey.Evaluate(line.tokens.at(1)).value_or("")));
  };
  commands["leave-level"] = [](Journey& journey, const Outline&) { LeaveLevel(journey.Run()); };
  commands["add-hero"] = [](Journey&, const Outline& line) { AddHero(line.WordAs<int32_t>(1)); };
  commands["spawn"] = Spawn;
  commands["place-team"] = PlaceTeam;
  AddProbes(words);
}

}  // namespace emberwick::drive
