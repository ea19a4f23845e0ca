#include "simserver/dungeons/boss_run.h"

#include <algorithm>

namespace emberwick::simserver::dungeons {

BossRun::BossRun(const config::Tables& tables) : m_levels(&tables.TbDailyCopyMapBossLevel()) {
  for (const auto& level : m_levels->DataList()) m_mostDamage = std::max(m_mostDamage, level.Damage);
}

// The levels are passed one a hit, so a report of a few huge hits would otherwise count as many times the whole run;
// the fight ends at the last level's total, and so does what the run can score.
bool BossRun::Hit(int32_t levelId, int64_t damage) {
  if (!m_levels || m_passedLast || levelId != m_level || damage < 0 || damage > m_mostDamage) return false;
  m_totalDamage = std::min(m_totalDamage + damage, m_mostDamage);
  const auto* level = m_levels->GetOrDefault(m_level);
  if (!level || m_totalDamage < level->Damage) return true;
  if (m_levels->GetOrDefault(m_level + 1)) {
    ++m_level;
  } else {
    m_passedLast = true;
  }
  return true;
}

std::vector<config::CfgNeedItem> BossRun::FinalRewards() const {
  if (!m_levels) return {};
  const auto* level = m_levels->GetOrDefault(m_passedLast ? m_level : m_level - 1);
  return level ? level->FinalRewards : std::vector<config::CfgNeedItem>{};
}

}  // namespace emberwick::simserver::dungeons

namespace emberwick::simserver::dungeons {

int64_t BossRun::MostDropped(int32_t itemId) const {
  int64_t most = 0;
  for (int32_t id = 2; m_levels && id <= m_level; ++id) {
    const auto* level = m_levels->GetOrDefault(id);
    if (level && !level->ShowRewards.empty() && level->ShowRewards.front().Id == itemId) {
      most += level->ShowRewards.front().Num;
    }
  }
  return most;
}

}  // namespace emberwick::simserver::dungeons
