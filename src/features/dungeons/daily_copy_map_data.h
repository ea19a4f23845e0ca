// One daily dungeon as the list shows it, and the fight of the dungeon entered last.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/generated/dungeons.h"
#include "config/shared_rules.h"
#include "game/bag/prop_data.h"
#include "game/battle_mode/scene_fight_data.h"

namespace emberwick::dungeons {

// The three dungeons, by their rows' ids.
inline constexpr int32_t kNaCopyId = config::daily_copy::kNa;
inline constexpr int32_t kBossCopyId = config::daily_copy::kBoss;
inline constexpr int32_t kTowerCopyId = config::daily_copy::kTower;

class DailyCopyMapData {
 public:
  // Keeps the row, which outlives the record as long as the tables are not loaded again.
  void Init(int32_t copyId, const config::CfgDailyCopyMap& cfg);
  void SetData(int32_t count, int64_t ticketRefreshTime);
  void ClearData();
  void Dispose();

  const std::string& IconBorder() const;
  const std::string& IconMain() const;
  // The asset name of the dungeon's own screen.
  const std::string& UIPanel() const;
  const std::vector<float>& IconMainOffSet() const;
  float IconMainScale() const;
  int32_t UnlockId() const;

  int32_t CopyId = 0;
  // A text's key.
  std::string Name;
  int32_t Count = 0;
  // Server milliseconds.
  int64_t TicketRefreshTime = 0;
  game::PropList ShowProps;

 private:
  const config::CfgDailyCopyMap* m_cfg = nullptr;
};

using DailyCopyMapDataPtr = std::shared_ptr<DailyCopyMapData>;

// The dungeon being fought: its win target and, on a ladder, the level entered and what it pays.
class DailyCopyBattleData : public game::ISceneFightData {
 public:
  bool IsShowFightUI() const override { return ShowFightUI; }
  bool IsCanInitiativeExit() const override { return CanInitiativeExit; }
  bool IsShowTime() const override { return ShowTime; }
  std::string Name() const override { return {}; }
  std::string Desc() const override { return {}; }
  const std::vector<int32_t>& TypeValue() const override { return m_typeValue; }
  int32_t LevelType() const override { return m_levelType; }
  const game::PropList& GetRewardList() const override { return m_rewardList; }
  bool IsKillBossEndFight() const override { return KillBossEndFight; }

  void SetTarget(int32_t levelType, std::vector<int32_t> typeValue);
  void SetReward(const std::vector<config::CfgNeedItem>& rewards);

  int32_t CopyId = 0;
  // The ladder level entered, 0 in the boss dungeon. The scene takes its strength from here, so that a screen that
  // reloads the ladder meanwhile does not give the level fought another level's monsters.
  int32_t LevelId = 0;
  bool ShowFightUI = false;
  bool CanInitiativeExit = true;
  bool ShowTime = true;
  bool KillBossEndFight = false;

 private:
  std::vector<int32_t> m_typeValue;
  int32_t m_levelType = 0;
  game::PropList m_rewardList;
};

using DailyCopyBattleDataPtr = std::shared_ptr<DailyCopyBattleData>;

}  // namespace emberwick::dungeons
