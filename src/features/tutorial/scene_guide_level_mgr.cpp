/*
 * Loads the guide levels from the config table, finds them by id and starts their battles. Which
 * level was reached comes from m_sceneGuideLevelId, or from the role's progress while that is 0.
 */
#include "features/tutorial/scene_guide_level_mgr.h"

#include "config/configure_manager.h"
#include "features/tutorial/guide_battle_mode.h"
#include "framework/core/log/klog.h"
#include "game/battle_mode/scene_gate.h"
#include "game/role/role_player_manager.h"

namespace emberwick::tutorial {

void SceneGuideLevelMgr::Init() {
  m_guideLevelDic.clear();
  for (const auto& row : config::ConfigureManager::CfgTable().TbSceneGuideLevel().DataList()) {
    // A repeated id ends the loading: the first row stays, and the rows after the repeat are left
    // out.
    if (!m_guideLevelDic.try_emplace(row.Id, row).second) {
      return framework::KLog::Error("新手引导存在相同关卡的Id:{0}", row.Id);
    }
  }
}

const SceneGuideLevelData* SceneGuideLevelMgr::GetGuideLevel(int32_t levelId) const {
  const auto found = m_guideLevelDic.find(levelId);
  return found == m_guideLevelDic.end() ? nullptr : &found->second;
}

bool SceneGuideLevelMgr::EnterGuideScene(int32_t levelId) {
  const SceneGuideLevelData* level = GetGuideLevel(levelId == 0 ? FIRST_GUIDE_ID : levelId);
  if (!level) return false;
  m_sceneGuideLevelId = level->LevelId();
  game::EnterBattle(std::make_shared<GuideBattleMode>(level->LevelId()), level->SceneId());
  return true;
}

bool SceneGuideLevelMgr::IsFinishedAllGuideScene() const {
  const int32_t reached =
      m_sceneGuideLevelId != 0 ? m_sceneGuideLevelId : game::RolePlayerManager::Instance().RoleData().SceneGuide;
  // The map is sorted by id, so its last key is the final level: with 1001 to 1003, reaching 1002
  // gives false and 1003 true.
  return m_guideLevelDic.empty() || reached >= m_guideLevelDic.rbegin()->first;
}

}  // namespace emberwick::tutorial
