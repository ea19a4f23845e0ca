// A daily dungeon as a battle: reported to the server under its own kind, with the strength of the ladder level that
// was entered, left through the dungeon's exit and fought again by a fresh entry.
#pragma once

#include "features/dungeons/daily_copy_map_data.h"
#include "game/battle_mode/battle_mode.h"

namespace emberwick::dungeons {

class DailyCopyBattleMode final : public game::BattleMode {
 public:
  // Changes to the scene and fights the dungeon there.
  static void Enter(DailyCopyBattleDataPtr data, int32_t sceneId);

  explicit DailyCopyBattleMode(DailyCopyBattleDataPtr data) : m_data(std::move(data)) {}

  const game::ISceneFightData* LevelData() const override { return m_data.get(); }
  float Difficulty() const override;
  bool ShowsResList() const override { return false; }
  std::optional<int32_t> ServerBattleType() const override;

  void OnEnter() override;
  // In the boss dungeon, whose one monster point holds the boss.
  bool CountsMonsterPointHits() const override { return IsBoss(); }
  void OnMonsterHit(int64_t damage, const glm::vec3& strikerPos) override;
  bool HoldsReadyToGo() override;
  // A boss run cannot be lost: it pays by the damage level reached.
  std::optional<bool> EndResult() const override;
  std::optional<game::PropList> EndRewards() const override;
  void OnExit() override;

  void Leave() override;
  bool CanFightAgain() const override { return true; }
  void FightAgain() override;

  std::optional<game::BossProgress> Boss() const override;

 private:
  bool IsBoss() const { return m_data && m_data->CopyId == kBossCopyId; }

  DailyCopyBattleDataPtr m_data;
};

}  // namespace emberwick::dungeons
