/*
 * Carries tutorial progress between client and server. Two push handlers store what arrives, and
 * the senders put a progress text or a finished level into a message and send it without waiting
 * for a reply.
 */
#include "features/items/guide/guide_dispatchers.h"

#include "app/net/net_mgr.h"
#include "app/net/push_handlers.h"
#include "app/role/role_player_manager.h"
#include "features/items/guide/guide_manager.h"
#include "features/items/guide/scene_guide_manager.h"
#include "framework/core/log/klog.h"
#include "protocol/live/guide.h"

namespace emberwick::items {
namespace {

// Serves any message type with a set_data that takes the text; the caller picks the message
// through the template argument.
template <class Update>
void SendProgress(const std::string& progress) {
  Update update;
  update.set_data(progress);
  app::NetMgr::Instance().Send(update);
}

void S2C_GuideDataHandler(const live::S2C_GuideData& push) { GuideManager::Instance().InitData(push.data()); }

void S2C_SceneGuideCompleteLevelHandler(const live::S2C_SceneGuideCompleteLevel& push) {
  // On an error the stored progress stays as it was, and the failure is only logged.
  if (push.error() != 0) return framework::KLog::Debug("S2C_SceneGuideCompleteLevel Error:{0}", push.error());
  // The level is kept in two places, the role data and the guide levels. Both are set together so
  // that they agree.
  app::RolePlayerManager::Instance().RoleData().SceneGuide = push.levelid();
  GuideLevels().SetGuideLevelId(push.levelid());
}

}  // namespace

void RegisterGuidePushHandlers(app::PushHandlers& handlers) {
  handlers.Add(S2C_GuideDataHandler);
  handlers.Add(S2C_SceneGuideCompleteLevelHandler);
}

void GuideDispathcer::SendGuideUpdate(const std::string& progress) {
  SendProgress<live::C2S_GuideDataUpdate>(progress);
}

void SceneGuideDispathcer::SendGuideUpdate(const std::string& progress) {
  SendProgress<live::C2S_SceneGuideDataUpdate>(progress);
}

void SceneGuideDispathcer::SceneGuideCompleteLevel(int32_t levelId) {
  live::C2S_SceneGuideCompleteLevel report;
  report.set_levelid(levelId);
  app::NetMgr::Instance().Send(report);
}

}  // namespace emberwick::items
