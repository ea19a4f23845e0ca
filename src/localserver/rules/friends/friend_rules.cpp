#include "localserver/rules/rules.h"
#include "protocol/live/social.h"

namespace emberwick::localserver {
namespace {

// A local server has no other players: the friend list stays empty, so there is nobody to befriend, to lose or to look
// at, and each request gets a valid answer that changes nothing.
int32_t AddFriend(Play&, const live::C2S_Friend_Add&, live::S2C_Friend_Add&) { return ErrorCode::ERR_RoleIdInValid; }

int32_t RemoveFriend(Play&, const live::C2S_Friend_Remove& request, live::S2C_Friend_Remove& reply) {
  reply.set_roleid(request.roleid());
  return ErrorCode::ERR_Success;
}

int32_t ViewFriend(Play&, const live::C2S_FriendView&, live::S2C_FriendView&) { return ErrorCode::ERR_Success; }

}  // namespace

void AddFriendService(ServiceBook& services) {
  services.rules.Add(AddFriend);
  services.rules.Add(RemoveFriend);
  services.rules.Add(ViewFriend);
}

}  // namespace emberwick::localserver
