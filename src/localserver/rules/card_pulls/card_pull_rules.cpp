/*
 * Answers the live client's card pull requests by calling the simulated server's pull service and
 * copying its answer into the live reply with CopyTwin. Each rule returns the error that the
 * copied reply carries, so the code has to be read after the copy. The service is built anew for
 * each request, and nothing is remembered here between them.
 */
#include "config/generated/constants.h"
#include "localserver/rules/rules.h"
#include "protocol/legacy/card_pulls.h"
#include "protocol/live/card_pulls.h"
#include "simserver/card_pulls/pull_card_mgr.h"

namespace emberwick::localserver {
namespace {

using simserver::SPullCardService;

// The ticket item that the live client pays its pulls with.
constexpr int32_t kTicketConfigKey = 1036;

SPullCardService Service(SRolePlayer& player) { return SPullCardService(player.Context(), player.Tables()); }

int32_t ViewPulls(Play& play, const live::C2S_PullCardData&, live::S2C_PullCardData& reply) {
  CopyTwin(Service(play.player).GetAllData(play.player), reply);
  return reply.error();
}

int32_t Pull(Play& play, const live::C2S_PullCardGetPull& request, live::S2C_PullCardGetPull& reply) {
  const auto* ticket = play.player.Tables().TbConstDefine().GetOrDefault(kTicketConfigKey);
  // A missing config row gives ticket item 0 here, not a null dereference.
  const simserver::SPullPayment payment{.ticketItemId = ticket ? ticket->ValueInt : 0};
  CopyTwin(Service(play.player).GetPullCard(play.player, request.count(), payment), reply);
  return reply.error();
}

int32_t ClaimTarget(Play& play, const live::C2S_PullCardTargetReward& request, live::S2C_PullCardTargetReward& reply) {
  CopyTwin(Service(play.player).GetTargetReward(play.player, request.targetrewardid()), reply);
  return reply.error();
}

}  // namespace

void AddCardPullService(ServiceBook& services) {
  services.rules.Add(ViewPulls);
  services.rules.Add(Pull);
  services.rules.Add(ClaimTarget);
}

}  // namespace emberwick::localserver
