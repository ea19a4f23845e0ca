/*
 * Groups the section rows of the config table by GroupId, and walks one such group as the stages
 * of a level. A happening goes to the current section under its type and its id; if that completes
 * the section, the next one is activated and a game event is sent. LoadConfig has to come first,
 * since happenings without sections are dropped.
 */
#include "battle/level/sections/scene_level_section_mgr.h"

#include <algorithm>

#include "config/configure_manager.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"

namespace emberwick::battle {

using enum SceneLevelSectionDefine;

void SceneLevelSectionConfigManager::OnInit() {
  m_sceneSectionGroup.clear();
  for (const config::CfgSceneSection& row : config::ConfigureManager::CfgTable().TbSceneSection().DataList()) {
    SectionRows& group = m_sceneSectionGroup[row.GroupId];
    // A CfgId has to be unique only within its group, where the first row wins. The group keeps
    // pointers into the table, so the rows must outlive it.
    if (std::ranges::count(group, row.CfgId, &config::CfgSceneSection::CfgId) == 0) {
      group.push_back(&row);
    } else {
      framework::KLog::Warning("Same sub key, index:{0} groupId:{1} cfgId:{2}", row.Id, row.GroupId, row.CfgId);
    }
  }
}

SectionRows SceneLevelSectionConfigManager::GetSections(int32_t sectionGroupId) const {
  const auto group = m_sceneSectionGroup.find(sectionGroupId);
  return group == m_sceneSectionGroup.end() ? SectionRows{} : group->second;
}

void SceneLevelSectionMgr::LoadConfig(const SectionRows& rows) {
  ClearSection();
  for (const config::CfgSceneSection* row : rows) m_sectionList.emplace_back(*row);
  OnFightBegin();
}

void SceneLevelSectionMgr::OnFightBegin() {
  if (HasSection()) m_sectionList[m_sectionIndex].Activity();
}

void SceneLevelSectionMgr::ClearSection() {
  m_sectionList.clear();
  m_sectionIndex = 0;
}

void SceneLevelSectionMgr::MonsterDead(int32_t id, int32_t type) {
  Feed({{KILL_MONSTER_BY_TYPE, type}, {KILL_MONSTER_BY_ID, id}});
}

void SceneLevelSectionMgr::SceneDropCollect(int32_t id, int32_t type) {
  Feed({{DROP_COLLECTION_BY_TYPE, type}, {DROP_COLLECTION_BY_ID, id}});
}

void SceneLevelSectionMgr::OpenChestBox(int32_t id, int32_t type) {
  Feed({{OPEN_CHEST_BOX_BY_TYPE, type}, {OPEN_CHEST_BOX_BY_ID, id}});
}

void SceneLevelSectionMgr::OpenGather(int32_t id, int32_t type) { Feed({{GATHER_BY_TYPE, type}, {GATHER_BY_ID, id}}); }

void SceneLevelSectionMgr::OpenObstacle(int32_t id, int32_t type) {
  Feed({{OBSTACLE_BY_TYPE, type}, {OBSTACLE_BY_ID, id}});
}

void SceneLevelSectionMgr::SceneTriggerEventId(int32_t triggerId) { Feed({{TRIGGER_EVENT_ID, triggerId}}); }

void SceneLevelSectionMgr::Feed(std::initializer_list<Happening> happenings) {
  if (!HasSection()) return;
  SceneLevelSection& section = m_sectionList[m_sectionIndex];
  // The last section stays current, and without this check later happenings could finish it and
  // send the event again.
  if (section.Stauts() == ESceneSectionStauts::Finished) return;
  bool isCounted = false;
  // True means that the section has a goal of that kind, even if the value missed. |= does not
  // short-circuit, so one kill can count for a goal by type and another by id.
  for (const auto [kind, value] : happenings) isCounted |= section.Feed(kind, value);
  if (isCounted && section.CheckCondition()) SectionEnd();
}

void SceneLevelSectionMgr::NextSection() {
  if (m_sectionIndex + 1 < std::ssize(m_sectionList)) m_sectionList[++m_sectionIndex].Activity();
}

void SceneLevelSectionMgr::SectionEnd() {
  // Moving on first makes the event carry the new index: of three sections, finishing 0 sends 1,
  // and finishing 1 or 2 sends 2.
  NextSection();
  framework::GameEventController::Instance().OnEvent(framework::EGameEventEnum::SceneSectionUpdate, m_sectionIndex);
}

}  // namespace emberwick::battle
