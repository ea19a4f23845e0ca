// Rules of the tutorial's tables. Most of them keep a new player from getting stuck.
#include <algorithm>
#include <map>

#include "config/generated/heroes.h"
#include "content/tables/table_rules.h"
#include "features/tutorial/scene_guide_condition.h"
#include "game/guide/guide_manager.h"

namespace emberwick::content {
namespace {

using game::EGuideStepType;
using game::ESceneGuideStepType;
using game::GuideManager;
using game::TypeOf;
using tutorial::ESceneGuideEvent;

// Gathers rows by GuideId, even when a group's rows aren't adjacent, and keeps them in table
// order, so front() is a group's first step and back() its last. A group is created by its first
// row and is therefore never empty. It holds pointers, so the rows must outlive the result.
template <class Rows>
auto GroupsOf(const Rows& rows) {
  std::map<int, std::vector<const typename Rows::value_type*>> groups;
  for (const auto& row : rows) groups[row.GuideId].push_back(&row);
  return groups;
}

template <class Type>
bool IsOneOf(Type type, std::initializer_list<Type> types) {
  return std::ranges::find(types, type) != types.end();
}

// Checks each step by itself, then the first and last step of the groups with a special role.
// Table order decides which steps those are.
void CheckMenuGuide(const TableRules& rules) {
  using enum EGuideStepType;
  const auto& rows = rules.Tables().TbGuideBase().DataList();
  for (const auto& row : rows) {
    rules.Require(IsOneOf(TypeOf(row), {Arrow, AutoOpenView, AutoCloseView, GirlGuide, FindUi}), row, "StepType",
                  "this type does nothing, and would hold its group for ever");
    rules.Require(!row.ModuleName.empty(), row, "ModuleName", "must name a panel");
    // True for digits alone: "12" passes, while an empty text, "-3" and "12a" do not.
    const bool isNumber = !row.UiParams.empty() && row.UiParams.find_first_not_of("0123456789") == std::string::npos;
    // Binds only steps that point at a named widget in UIMainLevelPanel. Elsewhere UiParams may
    // hold any text.
    rules.Require(row.ModuleName != "UIMainLevelPanel" || row.UiWeightName.empty() || isNumber, row, "UiParams",
                  "must be a level id");
  }
  for (const auto& [id, steps] : GroupsOf(rows)) {
    const bool startsEarly =
        IsOneOf(id, {GuideManager::kHeroCardGroup, GuideManager::kFirstGroup, GuideManager::kGuideBattleCardGroup});
    // Only the group's first step matters here, and groups outside the three above may begin with
    // any type that passed the step check.
    rules.Require(!startsEarly || TypeOf(*steps.front()) == FindUi, *steps.front(), "StepType",
                  "this group must begin with a FindUi step");
    const auto& last = *steps.back();
    rules.Require(id != GuideManager::kFirstGroup || (TypeOf(last) == Arrow && last.UiWeightName == "MainCity"), last,
                  "UiWeightName",
                  "the first guide must end by pointing at MainCity, whose tap opens the naming screen");
  }
}

// Judges the steps first, then the levels that start them. Both parts use the same groups: a step
// may name one in CheckGuideId, and a level opens with one.
void CheckSceneGuide(const TableRules& rules) {
  using enum ESceneGuideStepType;
  const auto& rows = rules.Tables().TbSceneGuideBase().DataList();
  const auto groups = GroupsOf(rows);
  for (const auto& row : rows) {
    const ESceneGuideStepType type = TypeOf(row);
    rules.Require(IsOneOf(type, {ShowText, AutoOpenView, AutoCloseView, SpriteShow, FindUi, HoldOn}), row, "StepType",
                  "this type does nothing, and would hold its group for ever");
    rules.Require(!IsOneOf(type, {AutoOpenView, AutoCloseView}) || !row.ModuleName.empty(), row, "ModuleName",
                  "must name a panel");
    // Either one is enough, so a step with a picture and no text passes.
    rules.Require(!IsOneOf(type, {ShowText, SpriteShow}) || !row.DesKey.empty() || !row.TipsSprite.empty(), row,
                  "DesKey", "a step without text or picture never ends");
    rules.Require(row.CheckGuideId <= 0 || groups.contains(row.CheckGuideId), row, "CheckGuideId", "no such group");
    // The count comes from the tutorial's own code, so this rule follows it when an event changes.
    // Extra parameters are allowed: an event that takes two accepts three.
    const size_t argCount = tutorial::ArgumentCountOf(static_cast<ESceneGuideEvent>(row.EventType));
    rules.Require(row.EventParams.size() >= argCount, row, "EventParams", "too few for this EventType");
  }

  for (const auto& level : rules.Tables().TbSceneGuideLevel().DataList()) {
    // HeroList is a list of offers, each itself a list of hero ids, hence the two loops.
    for (const std::vector<int>& offer : level.HeroList) {
      for (const int hero : offer) rules.RequireRef<config::TbHeroBase>(hero, level, "HeroList");
    }
    // With no guide rows at all, no level could meet the two rules below, so they are skipped. The
    // heroes above are still checked.
    if (groups.empty()) continue;
    const auto opening = groups.find(level.SceneGuideId);
    // Null stands for an unknown group, and the rule below tests it before reading the step, so an
    // unknown group and a wrong first step give the same finding.
    const auto* first = opening == groups.end() ? nullptr : opening->second.front();
    rules.Require(first && TypeOf(*first) == AutoOpenView && first->ModuleName == "UIJoyStickPanel", level,
                  "SceneGuideId", "must be a group whose first step opens UIJoyStickPanel");
    const auto& levels = rules.Tables().TbSceneGuideLevel().DataList();
    // The count includes this level, so 1 means that no other level shares the group. If two
    // levels name group 5, both count 2 and both are reported.
    rules.Require(std::ranges::count(levels, level.SceneGuideId, &config::CfgSceneGuideLevel::SceneGuideId) == 1, level,
                  "SceneGuideId", "a group runs once, so it cannot open two levels");
  }
}

}  // namespace

void CheckGuideRules(const TableRules& rules) {
  CheckMenuGuide(rules);
  CheckSceneGuide(rules);
}

}  // namespace emberwick::content
