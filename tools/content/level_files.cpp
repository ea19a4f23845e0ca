/*
 * Goes through the scene table and checks the scene and wave file that each row names, with the
 * ground of that row's map as the measure of where things may stand. An Inspector carries the name
 * of the current entry and gathers problems, which are then reported against the file. The tables,
 * map templates and behaviour trees must have been emitted before, as they are looked up in the
 * build's output and index. A file that several scenes share is checked once for each of them.
 */
#include "content/level_files.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

#include "config/generated/dungeons.h"
#include "config/generated/monsters.h"
#include "config/generated/scene_objects.h"
#include "config/generated/scenes.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_shapes.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace emberwick::content {
namespace {

// Collects problems, each beginning with the entry that it is about.
class Inspector {
 public:
  explicit Inspector(const LevelSurroundings& level) : m_level(level) {}

  // Names the entry that later problems are about, so it has to be called before the checks of
  // that entry. After Enter("Monsters[3]"), a missing row reads "Monsters[3]: there is no row 7".
  void Enter(std::string entry) { m_entry = std::move(entry); }
  void Require(bool holds, std::string_view reason) {
    if (!holds) m_problems.push_back(fmt::format("{}: {}", m_entry, reason));
  }
  void RequireGround(const Vec3& point) {
    Require(m_level.isWalkable(point), fmt::format("({}, {}) is off the walkable ground", point.x, point.z));
  }
  template <class Table>
  void RequireRow(const Table& table, int32_t id) {
    Require(table.GetOrDefault(id) != nullptr, fmt::format("there is no row {}", id));
  }
  // Serves any list whose points have an `id` and a Position(). The row and the ground are checked
  // separately, so one point can give two problems.
  template <class Points, class Table>
  void RequirePlaced(std::string_view list, const Points& points, const Table& table) {
    for (size_t index = 0; index < points.size(); ++index) {
      Enter(fmt::format("{}[{}]", list, index));
      RequireRow(table, points[index].id);
      RequireGround(points[index].Position());
    }
  }

  // Moves the list out, so this is the last call on an inspector.
  std::vector<std::string> TakeProblems() { return std::move(m_problems); }

 private:
  // Held by reference: the surroundings must outlive the inspector.
  const LevelSurroundings& m_level;
  std::string m_entry;
  std::vector<std::string> m_problems;
};

// Reports under whatever entry the caller entered last, here the trigger that holds the action.
void InspectAction(Inspector& inspector, const battle::TriggerConfig& action, const std::set<int32_t>& triggerIds,
                   const config::Tables& tables) {
  using enum battle::TriggerExecuteType;
  const battle::TriggerExecuteType type = action.ExecuteType;
  // Compares against the first and last enumerator, so a type added outside that range is refused
  // until the bounds follow.
  inspector.Require(type >= Monster && type <= SectionStep, "unknown ExecuteType");
  if (type == ActiveTrigger || type == DeactiveTrigger) {
    inspector.Require(triggerIds.contains(action.GenerateId), fmt::format("there is no trigger {}", action.GenerateId));
  }
  for (const battle::TriggerSceneUnitParams& unit : action.SceneObjectParams) {
    // Each unit needs walkable ground whatever the action's type is; the type only decides which
    // table its id is looked up in.
    inspector.RequireGround(Flat(unit.Position));
    if (type == Monster) inspector.RequireRow(tables.TbMonsterBase(), unit.Id);
    if (type == GenerateChestBox) inspector.RequireRow(tables.TbChest(), unit.Id);
    if (type == GenerateTrap) inspector.RequireRow(tables.TbTrap(), unit.Id);
    if (type == GenerateGather) inspector.RequireRow(tables.TbNPC(), unit.Id);
    if (type == GenerateObstacle) inspector.RequireRow(tables.TbObstacle(), unit.Id);
  }
}

void InspectTriggers(Inspector& inspector, const std::vector<battle::SceneTriggerPointData>& triggers,
                     const config::Tables& tables) {
  // The ids are collected in a pass of their own, because an action may switch a trigger that
  // stands later in the list. With triggers 1 and 2, an action of 1 that names 2 would otherwise
  // be refused.
  std::set<int32_t> ids;
  for (const auto& trigger : triggers) {
    inspector.Enter(fmt::format("trigger {}", trigger.id));
    // A failed insertion means an earlier trigger has this id, so the problem falls on the later
    // one.
    inspector.Require(ids.insert(trigger.id).second, "its id is taken");
  }
  for (const auto& trigger : triggers) {
    inspector.Enter(fmt::format("trigger {}", trigger.id));
    for (const battle::TriggerConfig& action : trigger.TriggerConfigs) InspectAction(inspector, action, ids, tables);
  }
}

void InspectGenerator(Inspector& inspector, const config::CfgWaveGenerator& generator, const LevelSurroundings& level) {
  inspector.Require(generator.TotalWeight > 0, "TotalWeight must be above 0");
  // An empty name stands for no tree and passes.
  inspector.Require(generator.BehaviorTree.empty() || level.hasTree(generator.BehaviorTree),
                    fmt::format("there is no tree {}", generator.BehaviorTree));
  for (const auto& entry : generator.MonsterWeight) inspector.RequireRow(level.tables.TbMonsterBase(), entry.MonsterID);
  for (const auto& entry : generator.ChestWeight) inspector.RequireRow(level.tables.TbChest(), entry.ChestID);

  const bool isRandom = generator.GeneratorType == config::CfgWaveGenerator::kRandomType;
  if (isRandom) inspector.Require(generator.TotalUnitNum > 0, "TotalUnitNum must be above 0");
  // A random generator is held to its two positions only when OnceSpawn is 1. Generators of other
  // types are held to them in any case.
  if (isRandom && generator.OnceSpawn != 1) return;
  // The second coordinate in the file is z in the world, so it goes in the third place and the
  // height is 0.
  inspector.RequireGround({generator.SPosX, 0, generator.SPosY});
  inspector.RequireGround({generator.TPosX, 0, generator.TPosY});
}

}  // namespace

std::vector<std::string> FindSceneFileProblems(const battle::SceneConfigData& scene, const LevelSurroundings& level) {
  Inspector inspector(level);
  inspector.RequirePlaced("NPCs", scene.NPCs, level.tables.TbNPC());
  inspector.RequirePlaced("Monsters", scene.Monsters, level.tables.TbMonsterBase());
  inspector.RequirePlaced("Obstacles", scene.Obstacles, level.tables.TbObstacle());
  inspector.RequirePlaced("Traps", scene.Traps, level.tables.TbTrap());
  for (size_t index = 0; index < scene.Chests.size(); ++index) {
    const battle::SceneChestPointData& chest = scene.Chests[index];
    inspector.Enter(fmt::format("Chests[{}]", index));
    // Type 0 uses `id` and type 1 draws on `ids`. Any other type is reported here, yet still has
    // its `ids` looked up below.
    inspector.Require(chest.type == 0 || (chest.type == 1 && !chest.ids.empty()), "needs type 0, or type 1 and ids");
    // A chest of type 1 with ids 4 and 9 has both rows checked, and its single `id` is ignored.
    for (const int32_t id : chest.type == 0 ? std::vector{chest.id} : chest.ids) {
      inspector.RequireRow(level.tables.TbChest(), id);
    }
    inspector.RequireGround(chest.Position());
  }
  InspectTriggers(inspector, scene.Triggers, level.tables);
  return inspector.TakeProblems();
}

std::vector<std::string> FindWaveFileProblems(const config::WaveConfigData& waves, const LevelSurroundings& level) {
  Inspector inspector(level);
  inspector.Enter("WaveEndWaitTime");
  inspector.Require(waves.WaveEndWaitTime > 0, "must be above 0");
  for (size_t wave = 0; wave < waves.WaveData.size(); ++wave) {
    const auto& generators = waves.WaveData[wave].Generators;
    // Generators are named by wave and place, both counted from 0: the second generator of the
    // first wave is "WaveData[0].Generators[1]".
    for (size_t index = 0; index < generators.size(); ++index) {
      inspector.Enter(fmt::format("WaveData[{}].Generators[{}]", wave, index));
      InspectGenerator(inspector, generators[index], level);
    }
  }
  return inspector.TakeProblems();
}

// Looks from the boss table towards the scene: each boss row that names this scene needs a monster
// point with its monster id. A scene that no boss row names has no problems.
std::vector<std::string> FindBossSceneProblems(const battle::SceneConfigData& scene, int32_t sceneId,
                                               const config::Tables& tables) {
  std::vector<std::string> problems;
  for (const auto& boss : tables.TbDailyCopyMapBossBase().DataList()) {
    if (boss.SceneConfig != sceneId) continue;
    // Only the monsters of monster points count the damage levels.
    const bool isPlaced =
        std::ranges::any_of(scene.Monsters, [&](const auto& point) { return point.id == boss.MonsterId; });
    if (!isPlaced)
      problems.push_back(fmt::format("no monster point holds boss {}'s monster {}", boss.Id, boss.MonsterId));
  }
  return problems;
}

// Relies on earlier steps for its data: the tables are read back from the output folder, and maps
// and trees count as present only when this build has emitted them.
void CheckLevelFiles(ContentBuild& build) {
  config::Tables tables;
  tables.LoadFolder(build.OutputFolder() / "tables");
  std::map<std::string, Source> files;
  // Files are found by stem alone. When two folders hold the same stem, emplace keeps the first in
  // path order.
  for (Source& source : build.Sources(".json")) files.emplace(source.Stem(), std::move(source));
  const auto check = [&](const std::string& address, const auto& findProblems) {
    // The tables' own check reports a missing file.
    const auto file = files.find(address);
    if (file == files.end()) return;
    // The text is parsed inside `findProblems`, so a parsing failure also becomes an error of this
    // file and the other files are still checked.
    build.Attempt(file->second.path, [&] {
      for (const std::string& problem : findProblems(file->second.text)) build.Error(file->second.path, problem);
    });
  };

  // One mesh for each map, kept across rows: two scenes on the same map build it once.
  std::map<std::string, engine::NavMesh> meshes;
  for (const config::CfgSceneBase& row : tables.TbSceneBase().DataList()) {
    // Without the map there is no ground to check against, so both of the row's files are passed
    // over.
    if (!build.Has(engine::Template::kKind, row.MapResources)) continue;
    if (!meshes.contains(row.MapResources)) {
      const auto map = engine::World::Current().Assets().Require<engine::Template>(row.MapResources);
      meshes.emplace(row.MapResources, engine::NavGeometryOf(map->Root()));
    }
    // These functions hold references to the row and to locals of this function, so `level` must
    // not be kept beyond this turn of the loop.
    const LevelSurroundings level{
        .tables = tables,
        .isWalkable = [&](const Vec3& point) { return meshes.at(row.MapResources).Contains(point); },
        .hasTree = [&](const std::string& tree) { return build.Has(engine::BehaviourTreeAsset::kKind, tree); }};

    // A row with SceneJsonConfig 12 is matched with the source whose stem is scene_12.
    check(fmt::format("scene_{}", row.SceneJsonConfig), [&](const std::string& text) {
      std::vector<std::string> problems = FindSceneFileProblems(battle::SceneConfigData::Parse(text), level);
      for (const std::string& problem : FindBossSceneProblems(battle::SceneConfigData::Parse(text), row.Id, tables)) {
        problems.push_back(problem);
      }
      // BirthStable counts only when BirthRandom is empty; otherwise each random point is tested,
      // and each bad one adds its own problem.
      for (const Vec2 birth : row.BirthRandom.empty() ? std::vector{row.BirthStable} : row.BirthRandom) {
        if (level.isWalkable({birth.x, 0, birth.y})) continue;
        problems.push_back(fmt::format("scene {} starts the team off the walkable ground", row.Id));
      }
      return problems;
    });
    check(fmt::format("wave_{}", row.WaveConfigId),
          [&](const std::string& text) { return FindWaveFileProblems(config::WaveConfigData::Parse(text), level); });
  }
}

}  // namespace emberwick::content
