#include <vector>

#include "config/generated/dungeons.h"
#include "localserver/rules/battle_report.h"
#include "localserver/rules/rules.h"
#include "protocol/live/dungeons.h"
#include "simserver/dungeons/dungeons.h"

namespace emberwick::localserver {
namespace {

namespace dungeons = simserver::dungeons;

constexpr int32_t kWon = 1;

int32_t SendAll(Play& play, const live::C2S_DailyCopyMapDataAllData&, live::S2C_DailyCopyMapDataAllData& reply) {
  SRolePlayer& player = play.player;
  dungeons::Refill(player);
  for (const config::CfgDailyCopyMap& row : player.Tables().TbDailyCopyMapBase().DataList()) {
    live::S2C_DailyCopyMapData& entry = *reply.add_datalist();
    entry.set_id(row.Id);
    entry.set_copyid(row.Id);
    const int64_t held = player.GetItemNumber(dungeons::TicketItem(row.Id));
    entry.set_ticketcount(static_cast<int32_t>(std::min<int64_t>(held, INT32_MAX)));
  }
  reply.set_nextrefreshtime(dungeons::NextRefreshTime(player));
  return ErrorCode::ERR_Success;
}

int32_t SendNa(Play& play, const live::C2S_DailyCopyMapNaData&, live::S2C_DailyCopyMapNaData& reply) {
  reply.set_levelid(dungeons::HighestLevel(play.player, dungeons::kNaCopy));
  return ErrorCode::ERR_Success;
}

int32_t SendTower(Play& play, const live::C2S_DailyCopyMapTowerData&, live::S2C_DailyCopyMapTowerData& reply) {
  reply.set_levelid(dungeons::HighestLevel(play.player, dungeons::kTowerCopy));
  return ErrorCode::ERR_Success;
}

int32_t EnterNa(Play& play, const live::C2S_DailyCopyMapNaEnter& request) {
  if (request.copymapid() != dungeons::kNaCopy) return ErrorCode::ERR_DailyCopyMapNotFind;
  dungeons::Refill(play.player);
  return dungeons::EnterLadder(play.player, request.copymapid(), request.levelid(), play.enteredDungeon);
}

int32_t EnterTower(Play& play, const live::C2S_DailyCopyMapTowerEnter& request) {
  if (request.copymapid() != dungeons::kTowerCopy) return ErrorCode::ERR_DailyCopyMapNotFind;
  dungeons::Refill(play.player);
  return dungeons::EnterLadder(play.player, request.copymapid(), request.levelid(), play.enteredDungeon);
}

// Whatever the copy id says: a refusal would keep the player in the dungeon.
int32_t Exit(Play& play, const live::C2S_DailyCopyMapExit&) {
  play.enteredDungeon = {};
  return ErrorCode::ERR_Success;
}

const int32_t* LadderScene(const SRolePlayer& player, const dungeons::Run& run) {
  const config::Tables& tables = player.Tables();
  if (run.copyId == dungeons::kNaCopy) {
    const auto* row = tables.TbDailyCopyMapNaLevel().GetOrDefault(run.levelId);
    return row ? &row->SceneConfig : nullptr;
  }
  const auto* row = tables.TbDailyCopyMapTowerLevel().GetOrDefault(run.levelId);
  return row && run.copyId == dungeons::kTowerCopy ? &row->SceneConfig : nullptr;
}

}  // namespace

// The report names neither dungeon nor level: the run is paid from the server's own record of the entry. A ladder
// win pays the level's rewards and opens the next level; a loss pays nothing and the run may be entered again.
int32_t EndDungeonBattle(Play& play, const live::C2S_BattleEnd_Test& report) {
  dungeons::Run& run = play.enteredDungeon;
  if (run.copyId == dungeons::kBossCopy) return EndBossBattle(play, report);
  const int32_t* scene = LadderScene(play.player, run);
  if (!scene || run.isOver || report.sceneid() != *scene) return kInvalidRequest;
  if (report.result() != kWon) return ErrorCode::ERR_Success;
  std::vector<config::CfgNeedItem> paid;
  return dungeons::WinLadder(play.player, run, paid);
}

// The daily dungeons: their tickets, refilled as the role enters the game and, past midnight, on its next list or
// entry of a dungeon; and the two ladders.
void AddDungeonService(ServiceBook& services) {
  services.After({AddRoleService});
  services.rules.Add(SendAll);
  services.rules.Add(SendNa);
  services.rules.Add(SendTower);
  services.rules.Add(EnterNa);
  services.rules.Add(EnterTower);
  services.rules.Add(Exit);
  services.entry.push_back(dungeons::Refill);
}

}  // namespace emberwick::localserver
