/*
 * Connects a daily dungeon's battle to the dungeon managers. One mode serves both kinds of run:
 * for a boss run it passes entry, hits, hero picks and the exit to the boss manager and reads
 * rewards and progress back, while for the others the optional answers stay empty. Entry resets
 * the boss run before the later hooks use it.
 */
#include "features/dungeons/daily_copy_battle_mode.h"

#include "config/configure_manager.h"
#include "features/dungeons/daily_copy_map_manager.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/battle_mode/scene_gate.h"

namespace emberwick::dungeons {
namespace {

// What the server knows a daily dungeon's battle by.
constexpr int32_t kDailyCopyBattle = 4;
constexpr float kBasisPoint = 0.0001f;

DailyCopyMapBossManager& BossRun() { return DailyCopyMapManager::Instance().BossManager(); }

}  // namespace

void DailyCopyBattleMode::Enter(DailyCopyBattleDataPtr data, int32_t sceneId) {
  game::EnterBattle(std::make_shared<DailyCopyBattleMode>(std::move(data)), sceneId);
}

float DailyCopyBattleMode::Difficulty() const {
  if (!IsBoss()) return DailyCopyMapManager::Instance().LadderDifficulty();
  // A boss run takes its difficulty from level 1, where it starts. The multiplier counts in
  // ten-thousandths, so 15000 gives about 1.5; without that row the factor is 1.
  const auto* first = config::ConfigureManager::CfgTable().TbDailyCopyMapBossLevel().GetOrDefault(1);
  return first ? static_cast<float>(first->AttributeMultiplier) * kBasisPoint : 1.f;
}

std::optional<int32_t> DailyCopyBattleMode::ServerBattleType() const { return kDailyCopyBattle; }

void DailyCopyBattleMode::OnEnter() {
  framework::UIMgr::Instance().HidePanel("UIDailyCopyMapMainPanel");
  if (IsBoss()) BossRun().InitBattle();
}

void DailyCopyBattleMode::OnMonsterHit(int64_t damage, const glm::vec3& strikerPos) {
  if (IsBoss()) BossRun().OnMonsterDamage(damage, strikerPos);
}

bool DailyCopyBattleMode::HoldsReadyToGo() { return IsBoss() && BossRun().HoldsReadyToGo(); }

std::optional<bool> DailyCopyBattleMode::EndResult() const {
  // A boss run answers true however far it got; what was reached shows in EndRewards instead.
  return IsBoss() ? std::optional<bool>(true) : std::nullopt;
}

std::optional<game::PropList> DailyCopyBattleMode::EndRewards() const {
  return IsBoss() ? std::optional<game::PropList>(BossRun().EndRewards()) : std::nullopt;
}

void DailyCopyBattleMode::OnExit() {
  if (IsBoss()) BossRun().OnMapExit();
}

void DailyCopyBattleMode::Leave() { DailyCopyMapManager::Instance().ExitGame(); }

void DailyCopyBattleMode::FightAgain() { DailyCopyMapManager::Instance().RequestRestartBattle(); }

std::optional<game::BossProgress> DailyCopyBattleMode::Boss() const {
  return IsBoss() ? std::optional<game::BossProgress>(BossRun().Progress()) : std::nullopt;
}

}  // namespace emberwick::dungeons
