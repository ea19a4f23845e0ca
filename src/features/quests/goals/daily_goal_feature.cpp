/*
 * Hooks the goals into the game's registry: the manager with its data request on entering the
 * game, the push handlers, and one points counter for each of the two types.
 */
#include "features/quests/goals/daily_goal_feature.h"

#include "features/quests/goals/daily_goal_manager.h"
#include "framework/core/events/event_controller.h"
#include "game/features/feature_registry.h"

namespace emberwick::quests {
namespace {

constexpr int32_t kDailyPoints = 91020001;
constexpr int32_t kWeeklyPoints = 91020002;

int64_t PointsOf(int32_t type) {
  const DailyGoalObject* set = DailyGoalManager::Instance().GetObject(type);
  // A type without a set counts as 0 points.
  return set ? set->Point : 0;
}

}  // namespace

void RegisterDailyGoals(game::FeatureRegistry& registry) {
  registry.Manager<DailyGoalManager>(
      {.place = game::Place::DailyGoal, .enterGame = &DailyGoalManager::RequestInitData});
  registry.Pushes(RegisterDailyGoalPushHandlers);
  registry.Counter(kDailyPoints, [] { return PointsOf(kDailyGoalDay); });
  registry.Counter(kWeeklyPoints, [] { return PointsOf(kDailyGoalWeek); });
}

}  // namespace emberwick::quests
