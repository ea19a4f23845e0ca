// The boss dungeon: today's boss, the player's score and the damage rank, and the run being fought: the ten hero
// picks before it, the damage levels that its blows pass, and what it pays at its end.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "config/generated/dungeons.h"
#include "config/shared_rules.h"
#include "framework/core/time/time_info.h"
#include "game/bag/prop_data.h"
#include "game/battle_mode/battle_mode.h"
#include "protocol/live/dungeons.h"

namespace emberwick::dungeons {

// One boss of the table.
class DailyCopyMapBossData {
 public:
  void Init(const config::CfgDailyCopyMapBossBase& cfg);
  void Dispose();

  const config::CfgDailyCopyMapBossBase* Cfg() const { return m_cfg; }
  int32_t SceneId() const { return m_cfg ? m_cfg->SceneConfig : 0; }

  int32_t Id = 0;
  game::PropList ShowProps;

 private:
  const config::CfgDailyCopyMapBossBase* m_cfg = nullptr;
};

// The last rank received, and which reward tier each rank falls in.
class DailyCopyMapBossRank {
 public:
  void Init();
  void Dispose();
  void AddRankInfo(const std::vector<live::S2C_RankInfo>& list);
  void Clear() { RankInfos.clear(); }

  // Null for a rank of no tier, rank 0 included.
  const config::CfgDailyCopyMapBossRank* GetRankInfoCfg(int32_t rank) const;
  // Empty for a rank of no tier.
  std::string GetRankIcon(int32_t rank) const;
  std::vector<config::CfgNeedItem> GetRankReward(int32_t rank) const;

  // In the server's order.
  std::vector<live::S2C_RankInfo> RankInfos;

 private:
  void BuildBossRank();

  std::map<int32_t, int32_t> m_rankToRewardId;
};

class DailyCopyMapBossManager {
 public:
  static constexpr int32_t CopyId = config::daily_copy::kBoss;
  static constexpr int32_t kHeroPicks = 10;

  void Init();
  void Dispose();
  void ClearData() { Point = 0; }

  // The boss that the server names; none when the table lacks it.
  void SetBossData(int32_t id);
  void SetNextRefreshTime(int64_t time) { NextTime = time; }
  void SetPoint(int64_t point) { Point = point; }
  const DailyCopyMapBossData* CurBossData() const { return m_curBossData; }
  // Null while no boss is known.
  const config::CfgDailyCopyMapBossBase* CurBossCfg() const { return m_curBossData ? m_curBossData->Cfg() : nullptr; }
  int32_t GetTicketCount() const;
  framework::DateTime GetTicketRefreshTime() const;

  const config::CfgDailyCopyMapBossRank* GetRankInfoCfg(int32_t rank) const { return m_rank.GetRankInfoCfg(rank); }
  std::string GetRankIcon(int32_t rank) const { return m_rank.GetRankIcon(rank); }
  std::vector<config::CfgNeedItem> GetRewards(int32_t rank) const { return m_rank.GetRankReward(rank); }
  DailyCopyMapBossRank& Rank() { return m_rank; }
  // Only the boss damage rank is taken; true when the push was one.
  bool OnRankPush(const live::S2C_RankData& push);

  // The run, from the entry into its scene.
  void InitBattle();
  // While picks are left before the fight: opens the next pick and answers true.
  bool HoldsReadyToGo();
  void SelectHero();
  void OnSelectHero();
  // One blow on a monster of the boss scene, with where its striker stands.
  void OnMonsterDamage(int64_t damage, const glm::vec3& strikerPos);
  void OnMapExit() {}
  bool IsRunOver() const { return m_isRunOver; }
  // The final rewards of the level before the one reached; a run that passed the last level pays the last level's.
  game::PropList EndRewards() const;
  game::BossProgress Progress() const;

  int64_t Point = 0;
  int32_t CurrentId = 0;
  int32_t CostTicketId = 0;
  int32_t CostTicketCount = 0;
  // Server milliseconds of the next boss change.
  int64_t NextTime = 0;

  int64_t TotalDamage = 0;
  int64_t CurrentDamage = 0;
  int64_t MaxDamage = 0;
  int64_t CrossDamage = 0;
  int32_t BattleLevel = 1;
  int32_t BattleMaxLevel = 0;
  int32_t TotalSelectHeroCount = 0;

 private:
  void EnterLevel(const config::CfgDailyCopyMapBossLevel& level, const glm::vec3& strikerPos);

  DailyCopyMapBossRank m_rank;
  std::map<int32_t, std::unique_ptr<DailyCopyMapBossData>> m_bossData;
  const DailyCopyMapBossData* m_curBossData = nullptr;
  bool m_isRunOver = false;
};

}  // namespace emberwick::dungeons
