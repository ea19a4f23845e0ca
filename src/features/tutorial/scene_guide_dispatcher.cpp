/*
 * Carries the guide's progress text and level completions to the server, and takes in the answer
 * to a completion. The answer updates the role's progress and the level manager before the guide
 * manager is told that the wait is over.
 */
#include "features/tutorial/scene_guide_dispatcher.h"

#include "features/tutorial/scene_guide_manager.h"
#include "framework/core/log/klog.h"
#include "game/net/net_mgr.h"
#include "game/net/push_handlers.h"
#include "game/role/role_player_manager.h"
#include "protocol/live/guide.h"

namespace emberwick::tutorial {
namespace {

void S2C_SceneGuideCompleteLevelHandler(const live::S2C_SceneGuideCompleteLevel& push) {
  if (push.error() != 0) {
    framework::KLog::Debug("S2C_SceneGuideCompleteLevel Error:{0}", push.error());
  } else {
    game::RolePlayerManager::Instance().RoleData().SceneGuide = push.levelid();
    GuideLevels().SetGuideLevelId(push.levelid());
  }
  // Runs after an error too, or the wait would last until its time limit. It comes last because
  // its listeners read the progress stored above.
  SceneGuideManager::Instance().OnCompletionAnswered();
}

}  // namespace

void RegisterSceneGuidePushHandlers(game::PushHandlers& handlers) { handlers.Add(S2C_SceneGuideCompleteLevelHandler); }

void SceneGuideDispathcer::SendGuideUpdate(const std::string& progress) {
  live::C2S_SceneGuideDataUpdate update;
  update.set_data(progress);
  game::NetMgr::Instance().Send(update);
}

void SceneGuideDispathcer::SceneGuideCompleteLevel(int32_t levelId) {
  live::C2S_SceneGuideCompleteLevel report;
  report.set_levelid(levelId);
  game::NetMgr::Instance().Send(report);
}

}  // namespace emberwick::tutorial
