/*
 * Walks the main level table row by row, follows each level to its scene, waves, sections and drop
 * groups, and checks that the kinds it meets cover fixed lists. All the gathering happens while
 * the survey is constructed; the test then only compares finished sets. Scenes, monsters, chests
 * and gatherings all end in the same drop group step. The comparison is for supersets, so an
 * unlisted kind passes, while losing the last placement of a listed kind fails.
 */
#include <set>

#include "battle/level/scene_config_data.h"
#include "battle/level/waves/wave_manager.h"
#include "battle/support/battle_test.h"
#include "config/generated/drops.h"
#include "config/generated/main_levels.h"
#include "config/generated/monsters.h"
#include "config/generated/scene_objects.h"

namespace emberwick::battle {
namespace {

using Kinds = std::set<int32_t>;

// The kinds of everything that the campaign's levels place, or can bring into play.
class Survey {
 public:
  Survey() {
    for (const auto& level : m_tables.TbMainLevel().DataList()) {
      const config::CfgSceneBase& scene = m_tables.TbSceneBase().Get(level.SceneId);
      targets.insert(level.LevelType);
      AddDropGroup(scene.DropGroupId);
      AddScene(SceneConfigData::Load(scene.SceneJsonConfig).value());
      // A wave id of zero or less means that the scene has no waves, so nothing is loaded for it.
      if (scene.WaveConfigId > 0) AddWaves(WaveManager::Load(scene.WaveConfigId).value());
      for (const auto* section : SceneLevelSectionConfigManager::Instance().GetSections(scene.SectionGroupId)) {
        // Only the first number of a goal is its kind. Goals that differ in their other numbers
        // count once.
        for (const auto& goal : section->Condition) goals.insert(static_cast<int32_t>(goal[0]));
      }
    }
  }

  Kinds targets, generators, chests, drops, npcs, gatherings, obstacles, traps, actions, conditions, goals;

 private:
  void AddScene(const SceneConfigData& scene) {
    for (const auto& point : scene.Monsters) AddMonster(point.id);
    for (const auto& point : scene.NPCs) AddNpc(point.id);
    for (const auto& point : scene.Obstacles) obstacles.insert(m_tables.TbObstacle().Get(point.id).Type);
    for (const auto& point : scene.Traps) traps.insert(m_tables.TbTrap().Get(point.id).Type);
    for (const auto& point : scene.Chests) {
      // A point of type 0 contributes its single id, any other type each id of its list. The
      // conditional makes a temporary vector, which the range-based loop keeps alive until it
      // ends.
      for (const int32_t id : point.type == 0 ? std::vector{point.id} : point.ids) AddChest(id);
    }
    for (const auto& trigger : scene.Triggers) {
      for (const auto& condition : trigger.TriggerConditions)
        conditions.insert(static_cast<int32_t>(condition.CheckType));
      for (const auto& action : trigger.TriggerConfigs) AddAction(action);
    }
  }
  void AddAction(const TriggerConfig& action) {
    using enum TriggerExecuteType;
    // An action that is switched off counts for nothing: neither its kind nor the units it names
    // reach the sets.
    if (!action.IsToggle) return;
    actions.insert(static_cast<int32_t>(action.ExecuteType));
    // The execute type decides which table a unit's id belongs to, so an id must not be looked up
    // before the type is checked. Types without a branch here add their own kind and no units.
    for (const auto& unit : action.SceneObjectParams) {
      if (action.ExecuteType == Monster) AddMonster(unit.Id);
      if (action.ExecuteType == GenerateChestBox) AddChest(unit.Id);
      if (action.ExecuteType == GenerateGather) AddNpc(unit.Id);
      if (action.ExecuteType == GenerateTrap) traps.insert(m_tables.TbTrap().Get(unit.Id).Type);
    }
  }
  // A generator may carry both monster and chest entries, and both lists are followed whatever its
  // type.
  void AddWaves(const config::WaveConfigData& waves) {
    for (const auto& wave : waves.WaveData) {
      for (const auto& generator : wave.Generators) {
        generators.insert(generator.GeneratorType);
        for (const auto& entry : generator.MonsterWeight) AddMonster(entry.MonsterID);
        for (const auto& entry : generator.ChestWeight) AddChest(entry.ChestID);
      }
    }
  }
  void AddMonster(int32_t id) { AddDropGroup(m_tables.TbMonsterBase().Get(id).DropItem); }
  void AddChest(int32_t id) {
    const config::CfgChest& chest = m_tables.TbChest().Get(id);
    chests.insert(chest.Type);
    for (const int32_t group : chest.DropItem) AddDropGroup(group);
  }
  // Gatherings share their id with an NPC row, so one id can feed two sets. Without a gathering
  // row only the NPC type is recorded.
  void AddNpc(int32_t id) {
    npcs.insert(static_cast<int32_t>(m_tables.TbNPC().Get(id).NpcType));
    const auto* gather = m_tables.TbGather().GetOrDefault(id);
    if (!gather) return;
    gatherings.insert(gather->GatherType);
    for (const int32_t group : gather->DropItem) AddDropGroup(group);
  }
  // An id without a row adds nothing, which lets callers pass their drop ids unchecked.
  void AddDropGroup(int32_t id) {
    const auto* group = m_tables.TbDropGroup().GetOrDefault(id);
    if (!group) return;
    // Weights, caps and pick counts are not looked at: being listed in either half is enough for a
    // drop to count.
    for (const auto* half : {&group->DropItemMust, &group->DropItemRandom}) {
      for (const auto& entry : *half) drops.insert(m_tables.TbDropBase().Get(entry.ItemId).Type);
    }
  }

  // Default member initializers run before the constructor's body, so the body can use this
  // although it is declared last.
  const config::Tables& m_tables = config::ConfigureManager::CfgTable();
};

using CampaignContentTest = BattleTest;

// Retuning a level must not leave a rule of the battle without a place where it is played.
TEST_F(CampaignContentTest, PlacesEveryKindOfThing) {
  using testing::IsSupersetOf;
  const Survey placed;
  EXPECT_THAT(placed.targets, IsSupersetOf({1, 2, 3, 4, 5}));
  EXPECT_THAT(placed.generators, IsSupersetOf({0, 1}));
  EXPECT_THAT(placed.chests, IsSupersetOf({1, 2, 3, 4}));
  EXPECT_THAT(placed.drops, IsSupersetOf({1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008}));
  // 1004 and 1005 live in the city.
  EXPECT_THAT(placed.npcs, IsSupersetOf({0, 1001, 1002, 1003, 1006, 1007}));
  EXPECT_THAT(placed.gatherings, IsSupersetOf({1, 2, 3}));
  EXPECT_THAT(placed.obstacles, IsSupersetOf({1, 2}));
  EXPECT_THAT(placed.traps, IsSupersetOf({1, 2}));
  // 4 does nothing, and 9 is for the guide's levels.
  EXPECT_THAT(placed.actions, IsSupersetOf({0, 1, 2, 3, 5, 6, 7, 8, 10}));
  EXPECT_THAT(placed.conditions, IsSupersetOf({0, 1, 2, 3, 4, 5}));
  EXPECT_THAT(placed.goals, IsSupersetOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1001}));
}

}  // namespace
}  // namespace emberwick::battle
