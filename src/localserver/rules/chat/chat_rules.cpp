#include "localserver/game_host.h"
#include "localserver/rules/rules.h"
#include "protocol/live/social.h"
#include "simserver/player/gm_command.h"

namespace emberwick::localserver {
namespace {

// A line is accepted and nothing comes back for it. Only a server started with its chat commands lets a line that
// starts with '#' reach them; their changes reach the client as the usual pushes.
int32_t TakeChat(Play& play, const live::C2S_Chat& request) {
  if (play.host.chatCommands && request.msg().starts_with('#')) {
    simserver::GMCommand::Execute(play.player, request.msg());
  }
  return ErrorCode::ERR_Success;
}

}  // namespace

void AddChatService(ServiceBook& services) { services.rules.Add(TakeChat); }

}  // namespace emberwick::localserver
