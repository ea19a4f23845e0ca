// The stages of the level being fought. Only the current one counts what happens.
#pragma once

#include <initializer_list>
#include <map>
#include <vector>

#include "battle/level/sections/scene_level_section.h"
#include "framework/core/singleton.h"

namespace emberwick::battle {

using SectionRows = std::vector<const config::CfgSceneSection*>;

class SceneLevelSectionConfigManager : public framework::Singleton<SceneLevelSectionConfigManager> {
 public:
  // In table order; none for an unknown group.
  SectionRows GetSections(int32_t sectionGroupId) const;

 private:
  void OnInit() override;
  void OnDispose() override { m_sceneSectionGroup.clear(); }

  std::map<int32_t, SectionRows> m_sceneSectionGroup;
};

class SceneLevelSectionMgr {
 public:
  void LoadConfig(const SectionRows& rows);
  void ClearSection();
  // Activates the current section, if there is one.
  void OnFightBegin();
  void OnEndFight() { ClearSection(); }

  bool HasSection() const { return !m_sectionList.empty(); }
  // Null without sections. The last one stays current once it has finished.
  const SceneLevelSection* GetCurrentSection() const { return HasSection() ? &m_sectionList[m_sectionIndex] : nullptr; }
  int32_t GetCurrentSectionIndex() const { return m_sectionIndex; }
  const std::vector<SceneLevelSection>& GetSections() const { return m_sectionList; }

  // Each takes the config id and the type of what the happening befell.
  void MonsterDead(int32_t id, int32_t type);
  void SceneDropCollect(int32_t id, int32_t type);
  void OpenChestBox(int32_t id, int32_t type);
  void OpenGather(int32_t id, int32_t type);
  void OpenObstacle(int32_t id, int32_t type);
  void SceneTriggerEventId(int32_t triggerId);

 private:
  struct Happening {
    SceneLevelSectionDefine kind;
    int32_t value;
  };

  void Feed(std::initializer_list<Happening> happenings);
  void SectionEnd();
  void NextSection();

  std::vector<SceneLevelSection> m_sectionList;
  int32_t m_sectionIndex = 0;
};

}  // namespace emberwick::battle
