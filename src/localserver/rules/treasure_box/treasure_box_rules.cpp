#include "localserver/rules/rules.h"
#include "protocol/legacy/card_pulls.h"
#include "protocol/live/card_pulls.h"
#include "simserver/treasure_box/treasure_box_mgr.h"

namespace emberwick::localserver {
namespace {

using Service = simserver::SActiveTreasureBoxManagerService;

// The feature's codes travel in the reply unchanged: the client reads them from the failed call.
template <class Legacy, class Live>
int32_t Answer(const Legacy& answer, Live& reply) {
  CopyTwin(answer, reply);
  return answer.error();
}

int32_t ViewBoxes(Play& play, const live::C2S_ActiveTreasureBoxInit&, live::S2C_ActiveTreasureBoxInit& reply) {
  return Answer(Service::InitRolePlayer(play.player), reply);
}

int32_t OpenBox(Play& play, const live::C2S_ActiveTreasureBoxOpenBox& request,
                live::S2C_ActiveTreasureBoxOpenBox& reply) {
  return Answer(Service::OpenBox(play.player, request.openid(), request.opencount()), reply);
}

int32_t ClaimPointReward(Play& play, const live::C2S_ActiveTreasureBoxPointReward& request,
                         live::S2C_ActiveTreasureBoxPointReward& reply) {
  return Answer(Service::GetPointReward(play.player, request.rewardid()), reply);
}

}  // namespace

// The points go out as a push before the reply of the open or the claim that changed them.
void AddTreasureBoxService(ServiceBook& services) {
  services.rules.Add(ViewBoxes);
  services.rules.Add(OpenBox);
  services.rules.Add(ClaimPointReward);
  services.liveForms.AddTwin<legacy::S2C_ActiveTreasureBoxPointUpdate, live::S2C_ActiveTreasureBoxPointUpdate>();
}

}  // namespace emberwick::localserver
