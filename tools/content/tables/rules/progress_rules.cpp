/*
 * Checks the tables behind a player's progress: unlocks, main levels, rank tiers, quests,
 * achievements, goal rewards and the seven-day event. CheckProgressRules calls the checks in turn,
 * and they walk the rows of their tables through one TableRules object. Its Require and RequireRef
 * report and return, so a row can raise several findings and later lines cannot assume that an
 * earlier rule held. The checks for achievements and rewards compare a row with the one before it,
 * so they depend on the order of DataList.
 */
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "config/generated/dungeons.h"
#include "config/generated/general.h"
#include "config/generated/goals.h"
#include "config/generated/guides.h"
#include "config/generated/heroes.h"
#include "config/generated/items.h"
#include "config/generated/main_levels.h"
#include "config/generated/quests.h"
#include "config/shared_rules.h"
#include "content/tables/table_rules.h"

namespace emberwick::content {
namespace {

void CheckUnlocks(const TableRules& rules) {
  enum Condition { kGuideLevel = 1, kChapter, kMainLevel, kQuest };
  constexpr std::string_view kField = "ConditionParams";
  for (const auto& row : rules.Tables().TbUnlockBase().DataList()) {
    std::set<int> kinds;
    for (const std::vector<int>& condition : row.ConditionParams) {
      const int kind = condition[0];
      // A missing target becomes 0, which RequireRef takes as naming nothing. The condition {3} is
      // thus reported once, by the size rule below, and not a second time as a lost reference.
      const int target = condition.size() > 1 ? condition[1] : 0;
      rules.Require(kinds.insert(kind).second, row, kField, "a kind may appear only once");
      // Kinds 1 to 4 need a target, while a higher kind may stand alone: {7} passes and {2} is
      // reported.
      rules.Require(kind > kQuest || condition.size() > 1, row, kField, "expected kind,target");
      if (kind == kGuideLevel) rules.RequireRef<config::TbSceneGuideLevel>(target, row, kField);
      if (kind == kChapter) rules.RequireRef<config::TbCfgMainLevelChapter>(target, row, kField);
      if (kind == kMainLevel) rules.RequireRef<config::TbMainLevel>(target, row, kField);
      if (kind == kQuest) rules.RequireRef<config::TbQuestBase>(target, row, kField);
    }
  }
}

void CheckMainLevels(const TableRules& rules) {
  std::set<std::pair<int, int>> levels;
  for (const auto& row : rules.Tables().TbMainLevel().DataList()) {
    // The pair is what must be unique, so level 5 may stand in chapters 1 and 2; a second (1, 5)
    // is reported, on the later row.
    rules.Require(levels.emplace(row.Chapter, row.LevelId).second, row, "LevelId", "repeats within its chapter");
  }
}

void CheckRankTiers(const TableRules& rules) {
  const auto tiers = rules.Tables().TbDailyCopyMapBossRank().DataList();
  for (size_t i = 0; i < tiers.size(); ++i) {
    for (const auto& earlier : tiers.first(i)) {
      // Both ends belong to a tier. Ranks 1-3 and 4-10 are apart, as 4 > 3; 1-3 and 3-10 share
      // rank 3, as 3 > 3 fails. Only earlier tiers are compared, so a pair is reported once.
      const bool apart = std::max(earlier.RankMin, tiers[i].RankMin) > std::min(earlier.RankMax, tiers[i].RankMax);
      rules.Require(apart, tiers[i], "RankMin", fmt::format("overlaps tier {}", earlier.Id));
    }
  }
}

template <class Tb>
void CheckQuestConditions(const TableRules& rules) {
  // An enumerator without a value is one more than the last, so kHeroesAtStar is 21. Kinds up to
  // 29 that have no name here need one parameter.
  enum Kind { kHeroLevel = 1, kHeroStar = 3, kChapterLevels = 6, kHeroesAtLevel = 20, kHeroesAtStar, kLastKind = 29 };
  for (const auto& row : rules.Tables().Get<Tb>().DataList()) {
    const int kind = row.TargetType;
    const bool namesHero = kind == kHeroLevel || kind == kHeroStar;
    const bool takesTwo = namesHero || kind == kChapterLevels || kind == kHeroesAtLevel || kind == kHeroesAtStar;
    rules.Require(kind >= 1 && kind <= kLastKind, row, "TargetType", fmt::format("there is no kind {}", kind));
    // Kinds outside 1 to 29 pass here, since the rule above has already reported them.
    rules.Require(kind < 1 || kind > kLastKind || config::IsCountedTargetKind(kind), row, "TargetType",
                  fmt::format("nothing in the game makes kind {} happen, so the server does not count it", kind));
    rules.Require(row.ParamsList.size() >= (takesTwo ? 2u : 1u), row, "ParamsList", "too short for this TargetType");
    if (namesHero && row.ParamsList.size() > 1) {
      rules.RequireRef<config::TbHeroBase>(row.ParamsList[1], row, "ParamsList");
    }
  }
}

// Every quest is reached from one that a new role is given, PreId 0, through the NextId of the one before it.
void CheckQuestChains(const TableRules& rules) {
  const config::TbQuestBase& quests = rules.Tables().TbQuestBase();
  for (const auto& row : quests.DataList()) {
    for (const int next : row.NextId) {
      const auto* follower = quests.GetOrDefault(next);
      // A NextId without a row passes here; only a follower that exists must name this quest back.
      rules.Require(!follower || follower->PreId == row.Id, row, "NextId",
                    fmt::format("quest {} does not name this one as its PreId", next));
    }
    const config::CfgQuestBase* link = &row;
    size_t steps = 0;
    // Walks back by PreId to the start of the chain. A sound chain of n quests takes at most n - 1
    // steps, so the limit cuts only a loop short; link then still has a PreId and the rule below
    // reports it.
    while (link && link->PreId != 0 && steps++ <= quests.DataList().size()) {
      const auto* before = quests.GetOrDefault(link->PreId);
      // A step back counts only if the earlier quest lists this one. Otherwise link becomes null,
      // which fails this row and also the quests further along whose walk crosses the same break.
      const bool isNamed = before && std::ranges::count(before->NextId, link->Id) > 0;
      link = isNamed ? before : nullptr;
    }
    rules.Require(link && link->PreId == 0, row, "PreId",
                  "its chain must start at a quest with PreId 0, each naming the next in its NextId");
    for (const auto& reward : row.Rewards) rules.Require(reward.Num > 0, row, "Rewards", "a reward pays at least 1");
  }
}

// The chain of achievements moves on to Id + 1.
void CheckAchievements(const TableRules& rules) {
  const config::CfgQuestAchievement* previous = nullptr;
  for (const auto& row : rules.Tables().TbQuestAchievement().DataList()) {
    // previous moves on even after a failure, so ids 1, 2, 4, 5 give one finding, at 4.
    rules.Require(previous ? row.Id == previous->Id + 1 : row.Id > 0, row, "Id",
                  "achievement ids must run on from 1 or more without gaps");
    previous = &row;
  }
}

// A progress bar finds the reward after a reached one at Id + 1.
template <class Reward>
void CheckFollows(const TableRules& rules, const Reward& row, const Reward* previous) {
  if (!previous) return;
  rules.Require(row.Id - 1 == previous->Id, row, "Id", "the rewards of a track must run on without gaps");
  rules.Require(row.Need > previous->Need, row, "Need", "must exceed that of the reward before it");
}

void CheckPointRewards(const TableRules& rules) {
  constexpr int kShownAsItem = 2;
  std::map<int, const config::CfgDailyGoalReward*> lastOfTrack;
  for (const auto& row : rules.Tables().TbDailyGoalRewardBase().DataList()) {
    // std::exchange stores this row and hands back the one before it of the same Type, or null
    // when operator[] has just made the entry. Each Type is thus a track of its own, and Need may
    // start low again.
    CheckFollows(rules, row, std::exchange(lastOfTrack[row.Type], &row));
  }
  const config::CfgSevenDayPointReward* last = nullptr;
  for (const auto& row : rules.Tables().TbSevenDayPointReward().DataList()) {
    CheckFollows(rules, row, std::exchange(last, &row));
    rules.Require(row.Type != kShownAsItem || !row.Rewards.empty(), row, "Rewards", "type 2 shows the first reward");
  }
}

// The seven-day event: tasks on a day of the event, paying something; one point item for the whole ladder. Their
// kinds are checked with the quests'.
void CheckSevenDay(const TableRules& rules) {
  const auto& tables = rules.Tables();
  int maxDay = 0;
  for (const auto& row : tables.TbSevenDayBase().DataList()) maxDay = std::max<int>(maxDay, row.Day);
  for (const auto& row : tables.TbSevenDayBase().DataList()) {
    rules.Require(row.Day >= 1 && row.Day <= maxDay, row, "Day", fmt::format("must lie within 1 to {}", maxDay));
    rules.Require(!row.Rewards.empty(), row, "Rewards", "a task must pay something");
    for (const auto& item : row.Rewards) rules.Require(item.Id > 0 && item.Num > 0, row, "Rewards", "names nothing");
  }
  const auto rewards = tables.TbSevenDayPointReward().DataList();
  const config::CfgSevenDayPointReward* first = rewards.empty() ? nullptr : &rewards.front();
  int pointItem = 0;
  for (const auto& row : rewards) {
    rules.RequireRef<config::TbItemBase>(row.PointItem, row, "PointItem");
    rules.Require(&row == first || row.PointItem == pointItem, row, "PointItem", "the rewards share one point item");
    // The next row is compared with this one, not with the first: items 5, 7, 5 are reported at
    // the second row and at the third.
    pointItem = row.PointItem;
    for (const auto& item : row.Rewards) rules.Require(item.Id > 0 && item.Num > 0, row, "Rewards", "names nothing");
  }
}

}  // namespace

void CheckProgressRules(const TableRules& rules) {
  CheckUnlocks(rules);
  CheckMainLevels(rules);
  CheckRankTiers(rules);
  CheckQuestConditions<config::TbQuestBase>(rules);
  CheckQuestChains(rules);
  CheckAchievements(rules);
  CheckQuestConditions<config::TbDailyGoalBase>(rules);
  CheckQuestConditions<config::TbSevenDayBase>(rules);
  CheckPointRewards(rules);
  CheckSevenDay(rules);
}

}  // namespace emberwick::content
