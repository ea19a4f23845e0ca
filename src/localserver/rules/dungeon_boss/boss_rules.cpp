#include <fmt/format.h>

#include "config/generated/dungeons.h"
#include "localserver/game_host.h"
#include "localserver/rules/battle_report.h"
#include "localserver/rules/rules.h"
#include "protocol/live/dungeons.h"
#include "simserver/dungeons/boss_period.h"
#include "simserver/dungeons/boss_rank_board.h"
#include "simserver/dungeons/dungeons.h"

namespace emberwick::localserver {
namespace {

namespace dungeons = simserver::dungeons;

constexpr int32_t kBossRankType = 1;

dungeons::BossPeriod PeriodNow(const SRolePlayer& player) {
  return dungeons::BossNow(player.Tables(), player.Context().clock);
}

dungeons::BossRankBoard& Board(Play& play) { return play.host.bossRank; }

bool IsBossRun(const dungeons::Run& run) { return run.copyId == dungeons::kBossCopy && run.boss.IsStarted(); }

int32_t SendBoss(Play& play, const live::C2S_DailyCopyMapBossData&, live::S2C_DailyCopyMapBossData& reply) {
  const dungeons::BossPeriod period = PeriodNow(play.player);
  if (!period.boss) return ErrorCode::ERR_DailyCopyMapNotFind;
  reply.set_levelid(period.boss->Id);
  reply.set_nextrefreshtime(dungeons::PeriodEndMs(period, play.player.Context().clock.UtcOffsetSeconds()));
  reply.set_point(Board(play).PointOf(play.player.Id(), period.firstDay));
  return ErrorCode::ERR_Success;
}

int32_t EnterBoss(Play& play, const live::C2S_DailyCopyMapBossEnter& request) {
  if (request.copymapid() != dungeons::kBossCopy || !PeriodNow(play.player).boss) {
    return ErrorCode::ERR_DailyCopyMapNotFind;
  }
  if (const int32_t error = dungeons::SpendTickets(play.player, dungeons::kBossCopy)) return error;
  play.enteredDungeon = {.copyId = dungeons::kBossCopy, .boss = dungeons::BossRun(play.player.Tables())};
  return ErrorCode::ERR_Success;
}

// A hit counts only in the boss run entered, at the run's own level, and no larger than a blow can be.
int32_t CountHit(Play& play, const live::C2S_DailyCopyMapBossDamage& request) {
  dungeons::Run& run = play.enteredDungeon;
  if (!IsBossRun(run) || run.isOver) return ErrorCode::ERR_DailyCopyMapArgsError;
  return run.boss.Hit(request.levelid(), request.damage()) ? ErrorCode::ERR_Success
                                                           : ErrorCode::ERR_DailyCopyMapArgsError;
}

int32_t SendRank(Play& play, const live::C2S_RankData& request) {
  if (request.ranktype() != kBossRankType) return kInvalidRequest;
  live::S2C_RankData push;
  push.set_ranktype(kBossRankType);
  for (const dungeons::BossRankRow& row : Board(play).Rank(play.player.Tables(), PeriodNow(play.player).firstDay)) {
    live::S2C_RankInfo& entry = *push.add_ranklist();
    entry.set_rank(row.rank);
    entry.set_roleid(row.roleId);
    entry.set_rolename(row.roleName);
    entry.set_rankvalue(row.point);
  }
  play.player.Push(std::move(push));
  return kAnsweredByPush;
}

}  // namespace

// The report names neither dungeon nor damage: the run pays from the server's own count of its hits, the final rewards
// of the level before the one reached (of the last level once that is passed), with what its levels dropped; its
// damage is the role's point of the period when it beats the best.
int32_t EndBossBattle(Play& play, const live::C2S_BattleEnd_Test& report) {
  dungeons::Run& run = play.enteredDungeon;
  const dungeons::BossPeriod period = PeriodNow(play.player);
  if (!IsBossRun(run) || run.isOver || !period.boss || report.sceneid() != period.boss->SceneConfig) {
    return kInvalidRequest;
  }
  const std::optional<Loot> dropped = ReportedLoot(
      play, "the daily boss", [&](int32_t itemId) { return run.boss.MostDropped(itemId); }, report);
  if (!dropped) return kInvalidRequest;
  run.isOver = true;
  Loot paid = *dropped;
  paid.Add(run.boss.FinalRewards());
  paid.GiveTo(play.player);
  const int32_t passed = run.boss.PassedLastLevel() ? run.boss.Level() : run.boss.Level() - 1;
  play.player.Report(simserver::progress::DungeonRun{dungeons::kBossCopy, passed});
  Board(play).Offer(play.player.Id(), play.player.Name(), period.firstDay, run.boss.TotalDamage());
  return ErrorCode::ERR_Success;
}

// The daily boss: the boss of the period, its entry, its hits and its damage rank.
void AddDungeonBossService(ServiceBook& services) {
  services.rules.Add(SendBoss);
  services.rules.Add(EnterBoss);
  services.rules.Add(CountHit);
  services.rules.Add(SendRank);
}

}  // namespace emberwick::localserver
