#include "features/dungeons/daily_copy_battle_mode.h"

#include "features/dungeons/daily_copy_map_manager.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/battle_mode/scene_gate.h"

namespace emberwick::dungeons {
namespace {

// What the server knows a daily dungeon's battle by.
constexpr int32_t kDailyCopyBattle = 4;

}  // namespace

void DailyCopyBattleMode::Enter(DailyCopyBattleDataPtr data, int32_t sceneId) {
  game::EnterBattle(std::make_shared<DailyCopyBattleMode>(std::move(data)), sceneId);
}

float DailyCopyBattleMode::Difficulty() const {
  // TODO(boss): the boss dungeon starts at the strength of its first damage level.
  return DailyCopyMapManager::Instance().LadderDifficulty();
}

std::optional<int32_t> DailyCopyBattleMode::ServerBattleType() const { return kDailyCopyBattle; }

void DailyCopyBattleMode::OnEnter() {
  framework::UIMgr::Instance().HidePanel("UIDailyCopyMapMainPanel");
  // TODO(boss): in the boss dungeon, BossManager.InitBattle; the monsters' heads are hidden.
}

void DailyCopyBattleMode::OnMonsterHit(int64_t) {
  // TODO(boss): in the boss dungeon each hit counts towards the damage levels (BossManager.OnMonsterDamage).
}

void DailyCopyBattleMode::OnFightEnd() {
  // TODO(boss): a boss fight ends as a win, paying the final rewards of the level reached.
}

void DailyCopyBattleMode::OnExit() {
  // TODO(boss): BossManager.OnMapExit on leaving the boss scene.
}

void DailyCopyBattleMode::Leave() { DailyCopyMapManager::Instance().ExitGame(); }

void DailyCopyBattleMode::FightAgain() { DailyCopyMapManager::Instance().RequestRestartBattle(); }

std::optional<game::BossProgress> DailyCopyBattleMode::Boss() const {
  // TODO(boss): the boss dungeon's levels, damage bar and the hero picks that are left.
  return std::nullopt;
}

}  // namespace emberwick::dungeons
