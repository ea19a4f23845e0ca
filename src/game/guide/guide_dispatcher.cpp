/*
 * Carries the guide's progress both ways: a pushed text goes to GuideManager::InitData, and the
 * manager's own text goes out through NetMgr.
 */
#include "game/guide/guide_dispatcher.h"

#include "game/guide/guide_manager.h"
#include "game/net/net_mgr.h"
#include "game/net/push_handlers.h"
#include "protocol/live/guide.h"

namespace emberwick::game {
namespace {

void S2C_GuideDataHandler(const live::S2C_GuideData& push) { GuideManager::Instance().InitData(push.data()); }

}  // namespace

void RegisterGuidePushHandlers(PushHandlers& handlers) { handlers.Add(S2C_GuideDataHandler); }

// Takes the whole list, such as "_4_5", not just the newest group.
void GuideDispathcer::SendGuideUpdate(const std::string& progress) {
  live::C2S_GuideDataUpdate update;
  update.set_data(progress);
  NetMgr::Instance().Send(update);
}

}  // namespace emberwick::game
