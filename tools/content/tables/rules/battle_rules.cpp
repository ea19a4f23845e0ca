/*
 * Checks that the battle's tables agree with one another: scenes and their sections, scene
 * objects, drops, and the targets that win a level. CheckBattleRules hands the same TableRules to
 * each check, and they share nothing else, so their order doesn't affect what is found. Conditions
 * go through Require, ids that point into another table through RequireRef, and rows needed by a
 * fixed id through RequireRow. Many conditions are written as "does not apply, or holds", so that
 * they bind only some rows.
 */
#include <fmt/core.h>

#include <set>
#include <utility>

#include "config/generated/activities.h"
#include "config/generated/drops.h"
#include "config/generated/dungeons.h"
#include "config/generated/guides.h"
#include "config/generated/main_levels.h"
#include "config/generated/scene_objects.h"
#include "config/generated/scenes.h"
#include "content/tables/table_rules.h"

namespace emberwick::content {
namespace {

constexpr int kMainCityScene = 1;
constexpr int kHealingCardBuff = 1010202;

// Works for a table whose rows have LevelType and TypeValue, which lets one rule serve all the
// level tables named in CheckBattleRules.
template <class Tb>
void CheckWinTargets(const TableRules& rules) {
  constexpr int kKeepHeroesAlive = 3;
  constexpr int kProtectUnit = 4;
  for (const auto& row : rules.Tables().Get<Tb>().DataList()) {
    if (row.LevelType != kKeepHeroesAlive && row.LevelType != kProtectUnit) continue;
    rules.Require(row.TypeValue.size() >= 2, row, "TypeValue", "this LevelType takes two values");
    // The row may have failed the count above, so the list is tested again before its first value
    // is read. A kProtectUnit row with the single value 501 breaks the count rule, and 501 is
    // still looked up in TbNPC.
    if (row.LevelType == kProtectUnit && !row.TypeValue.empty()) {
      rules.RequireRef<config::TbNPC>(row.TypeValue[0], row, "TypeValue");
    }
  }
}

// A counted condition reads kind,target,count, and the kind decides which table the target belongs
// to: "1,205,10" looks for 205 in TbMonsterBase. Odd kinds up to 9 have their target looked up,
// and for even ones only the kind and the length are checked.
void CheckSectionCondition(const TableRules& rules, const config::CfgSceneSection& row,
                           const std::vector<int64_t>& condition) {
  constexpr int kLastCountedKind = 10;
  constexpr int kTriggerEvent = 1001;
  const int64_t kind = condition[0];
  // This kind lies outside the counted range and need not have a target or count, so it must leave
  // before those rules.
  if (kind == kTriggerEvent) return;
  rules.Require(kind >= 1 && kind <= kLastCountedKind, row, "Condition", fmt::format("there is no kind {}", kind));
  rules.Require(condition.size() >= 3, row, "Condition", "expected kind,target,count");
  const int target = static_cast<int>(condition[1]);
  if (kind == 1) rules.RequireRef<config::TbMonsterBase>(target, row, "Condition");
  if (kind == 3) rules.RequireRef<config::TbDropBase>(target, row, "Condition");
  if (kind == 5) rules.RequireRef<config::TbChest>(target, row, "Condition");
  if (kind == 7) rules.RequireRef<config::TbGather>(target, row, "Condition");
  if (kind == 9) rules.RequireRef<config::TbObstacle>(target, row, "Condition");
}

// The sections are read first, because the scene rows below are checked against the groups
// gathered from them.
void CheckScenes(const TableRules& rules) {
  std::set<std::pair<int, int>> sections;
  std::set<int> groups;
  for (const auto& row : rules.Tables().TbSceneSection().DataList()) {
    groups.insert(row.GroupId);
    // The pair is what must be unique: CfgId 1 may stand in groups 1 and 2, but not twice in group
    // 1.
    rules.Require(sections.emplace(row.GroupId, row.CfgId).second, row, "CfgId", "repeats within its group");
    // Made anew for each row, so two sections may use the same kind, but one section may not use
    // it twice.
    std::set<int64_t> kinds;
    for (const auto& condition : row.Condition) {
      rules.Require(kinds.insert(condition[0]).second, row, "Condition", "a kind may appear only once");
      CheckSectionCondition(rules, row, condition);
    }
  }

  rules.RequireRow<config::TbSceneBase>(kMainCityScene);
  for (const auto& row : rules.Tables().TbSceneBase().DataList()) {
    rules.Require(row.Id != kMainCityScene || !row.BirthRandom.empty(), row, "BirthRandom", "the city needs a point");
    // A MonsterNum of 0 lifts the limit. With 10 monsters a DropTimes of 12 is reported, and with
    // 0 it passes.
    rules.Require(row.MonsterNum == 0 || row.DropTimes <= row.MonsterNum, row, "DropTimes", "exceeds MonsterNum");
    // Zero or less means the scene has no sections. When the section table itself is empty, the
    // reference isn't checked.
    rules.Require(row.SectionGroupId <= 0 || groups.empty() || groups.contains(row.SectionGroupId), row,
                  "SectionGroupId", "no section is in this group");
  }
}

void CheckSceneObjects(const TableRules& rules) {
  for (const auto& row : rules.Tables().TbNPC().DataList()) {
    // A gathering NPC has no column for its TbGather row: the two share one id.
    if (row.NpcType == config::ENPCType::Gather) rules.RequireRef<config::TbGather>(row.Id, row, "NpcType");
  }
  for (const auto& row : rules.Tables().TbObstacle().DataList()) {
    rules.Require(row.ObstacleSize.size() < 3 || row.ObstacleCenter.size() >= 3, row, "ObstacleCenter",
                  "needs three values when ObstacleSize has them");
  }
}

void CheckDrops(const TableRules& rules) {
  // The values count up from kItem, so kBuff is 1002, kAxes 1003 and kWood 1004. Inserting a name
  // in the middle would shift those after it.
  enum DropType { kItem = 1001, kBuff, kAxes, kWood };
  for (const auto& row : rules.Tables().TbDropBase().DataList()) {
    const bool hasParameter = !row.TypeParams.empty();
    rules.Require(hasParameter || (row.Type != kItem && row.Type != kBuff), row, "TypeParams", "this Type needs an id");
    // The battle grants the item with the drop's id, but shows the one in TypeParams.
    rules.Require(row.Type != kItem || !hasParameter || row.TypeParams[0] == row.Id, row, "TypeParams",
                  "a drop that carries an item must have that item's id");
    if (row.Type == kBuff && hasParameter) rules.RequireRef<config::TbBuff>(row.TypeParams[0], row, "TypeParams");
    // These types use the drop's own id as an item id, whereas a buff drop names its buff in
    // TypeParams.
    if (row.Type == kItem || row.Type == kAxes || row.Type == kWood) {
      rules.RequireRef<config::TbItemBase>(row.Id, row, "Id");
    }
  }
}

}  // namespace

void CheckBattleRules(const TableRules& rules) {
  rules.RequireRow<config::TbBuff>(kHealingCardBuff);
  CheckScenes(rules);
  CheckSceneObjects(rules);
  CheckDrops(rules);
  CheckWinTargets<config::TbMainLevel>(rules);
  CheckWinTargets<config::TbActivity>(rules);
  CheckWinTargets<config::TbSceneGuideLevel>(rules);
  CheckWinTargets<config::TbDailyCopyMapBossBase>(rules);
  CheckWinTargets<config::TbDailyCopyMapNaLevel>(rules);
  CheckWinTargets<config::TbDailyCopyMapTowerLevel>(rules);
}

}  // namespace emberwick::content
