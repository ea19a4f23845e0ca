#include <fmt/format.h>

#include "config/generated/activities.h"
#include "localserver/game_host.h"
#include "localserver/rules/battle_report.h"
#include "localserver/rules/rules.h"
#include "protocol/live/events.h"
#include "simserver/levels/level_mgr.h"

namespace emberwick::localserver {
namespace {

// Of the activity table's use types, the one that may be entered.
constexpr int32_t kOpen = 1;
constexpr int32_t kWon = 1;

const config::CfgActivity* OpenActivity(const SRolePlayer& player, int32_t activityId) {
  const auto* row = player.Tables().TbActivity().GetOrDefault(activityId);
  return row && row->IsUse == kOpen && !row->SceneConfig.empty() ? row : nullptr;
}

int32_t EnterActivity(Play& play, const live::C2S_ActivityLevelEnter& request) {
  const config::CfgActivity* activity = OpenActivity(play.player, request.activityitemid());
  if (!activity) return ErrorCode::ERR_ActivityLevelDataNotFind;
  play.enteredActivity = activity;
  StartBattle(play, play.host.context.content.LevelLoot.ActivityKills, activity->Id);
  return ErrorCode::ERR_Success;
}

}  // namespace

// The report names no activity, and fighting again sends no new request: the activity entered last is the one
// fought, until the role leaves. A win pays the report's points and items, bounded as a level's are, and the
// activity's reward rows.
int32_t EndActivityBattle(Play& play, const live::C2S_BattleEnd_Test& report) {
  const config::CfgActivity* activity = play.enteredActivity;
  if (!activity || report.sceneid() != activity->SceneConfig[0]) return kInvalidRequest;
  StartBattle(play, play.host.context.content.LevelLoot.ActivityKills, activity->Id);
  if (report.result() != kWon) return ErrorCode::ERR_Success;
  const auto& levelLoot = play.host.context.content.LevelLoot;
  std::optional<Loot> loot = ReportedLoot(
      play, fmt::format("activity {}", activity->Id),
      [&](int32_t itemId) { return levelLoot.MostInActivity(activity->Id, itemId); }, report);
  if (!loot) return kInvalidRequest;
  const auto& rewards = play.player.Tables().TbActivityReward();
  for (const int32_t rewardId : activity->RewardId) {
    if (const auto* reward = rewards.GetOrDefault(rewardId)) loot->Add(reward->Reward);
  }
  loot->GiveTo(play.player);
  simserver::LevelMgr(play.player).PayBattlePoints(report.pointcount());
  return ErrorCode::ERR_Success;
}

// The activities: leave to enter an open one, and the pay of its battle.
void AddActivityService(ServiceBook& services) { services.rules.Add(EnterActivity); }

}  // namespace emberwick::localserver
