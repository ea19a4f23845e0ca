/*
 * Groups the skill table's rows by type, and lets a slot move one skill between levels by looking
 * up the row for its id.
 */
#include "game/role/hero_skills.h"

#include "config/configure_manager.h"

namespace emberwick::game {

using config::ConfigureManager;

void HeroSkillConfigMgr::OnInit() {
  m_skillCfgMap.clear();
  for (const auto& row : ConfigureManager::CfgTable().TbHeroSkill().DataList()) {
    m_skillCfgMap[row.SkillType].push_back(&row);
  }
}

const SkillRows& HeroSkillConfigMgr::GetSkillCfgList(int32_t skillType) const {
  static const SkillRows kNone;
  const auto rows = m_skillCfgMap.find(skillType);
  return rows == m_skillCfgMap.end() ? kNone : rows->second;
}

void SkillInfo::SetLevel(int32_t level) {
  Level = level;
  // Type 12 at level 3 gives 123; level 10 would give 130, the id of type 13 at level 0.
  SkillId = SkillTypeId * 10 + level;
  m_skillCfg = ConfigureManager::CfgTable().TbHeroSkill().GetOrDefault(SkillId);
}

void SkillSlot::SetSkill(int32_t skillTypeId) {
  m_skillTypeId = skillTypeId;
  m_skillLevelConfigList = HeroSkillConfigMgr::Instance().GetSkillCfgList(skillTypeId);
  // A fresh SkillInfo, so that holders of the earlier one do not see the new skill.
  m_skillInfo = std::make_shared<SkillInfo>();
  m_skillInfo->Init(skillTypeId);
  m_skillInfo->SetLevel(0);
  m_skillId = m_skillInfo->SkillId;
}

void SkillSlot::SetSkillLevel(int32_t level) {
  if (m_skillInfo) m_skillInfo->SetLevel(level);
}

}  // namespace emberwick::game
