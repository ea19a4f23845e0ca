/*
 * Sends an activity's id to the server, suspends until the reply arrives and leaves its error code
 * for the caller to judge.
 */
#include "features/activities/activity_dispatcher.h"

#include "game/net/net_mgr.h"
#include "protocol/live/events.h"

namespace emberwick::activities {

GameTask<int32_t> ActivityDispatcher::SendEnterLevel(int32_t activityId) {
  live::C2S_ActivityLevelEnter request;
  request.set_activityitemid(activityId);
  const auto reply = co_await game::NetMgr::Instance().Call(request);
  co_return reply.error();
}

}  // namespace emberwick::activities
