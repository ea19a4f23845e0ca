// A hero's skills, and the index of the skill table by skill type.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/generated/heroes.h"
#include "framework/core/singleton.h"

namespace emberwick::game {

using SkillRows = std::vector<const config::CfgHeroSkillBase*>;

class HeroSkillConfigMgr : public framework::Singleton<HeroSkillConfigMgr> {
 public:
  // In table order; empty for an unknown type.
  const SkillRows& GetSkillCfgList(int32_t skillType) const;

 private:
  void OnInit() override;
  void OnDispose() override { m_skillCfgMap.clear(); }

  std::map<int32_t, SkillRows> m_skillCfgMap;
};

// A skill at one level. Level 0 is its locked form.
class SkillInfo {
 public:
  void Init(int32_t skillTypeId) { SkillTypeId = skillTypeId; }
  void SetLevel(int32_t level);
  std::shared_ptr<SkillInfo> Copy() const { return std::make_shared<SkillInfo>(*this); }

  // Null when the table lacks this level; the name's key and the icon are then empty.
  const config::CfgHeroSkillBase* SkillCfg() const { return m_skillCfg; }
  std::string Name() const { return m_skillCfg ? m_skillCfg->Name : ""; }
  std::string SkillIcon() const { return m_skillCfg ? m_skillCfg->Icon : ""; }

  int32_t Level = 0;
  // SkillTypeId x 10 + Level.
  int32_t SkillId = 0;
  int32_t SkillTypeId = 0;

 private:
  const config::CfgHeroSkillBase* m_skillCfg = nullptr;
};

using SkillInfoPtr = std::shared_ptr<SkillInfo>;

class SkillSlot {
 public:
  // Starts at level 0.
  void SetSkill(int32_t skillTypeId);
  void SetSkillLevel(int32_t level);

  const SkillInfoPtr& GetSkillInfo() const { return m_skillInfo; }
  // The id of the locked form, whatever the level.
  int32_t SkillId() const { return m_skillId; }
  int32_t SkillTypeId() const { return m_skillTypeId; }
  int32_t SkillLevel() const { return m_skillInfo ? m_skillInfo->Level : 0; }
  const SkillRows& SkillLevelConfigList() const { return m_skillLevelConfigList; }
  bool IsUnlock() const { return SkillLevel() > 0; }
  std::string Name() const { return m_skillInfo ? m_skillInfo->Name() : ""; }

 private:
  SkillInfoPtr m_skillInfo;
  int32_t m_skillId = 0;
  int32_t m_skillTypeId = 0;
  SkillRows m_skillLevelConfigList;
};

}  // namespace emberwick::game
