// What a scripted server answers for a whole login, from the list of realms to the entry, when it lets everyone in.
#pragma once

#include "protocol/live/login.h"
#include "protocol/live/role.h"
#include "protocol/live/session.h"
#include "support/scripted_server.h"

namespace emberwick {

// An account without roles is given the role `createdRoleId`.
inline void AnswerLogin(ScriptedServer& server, int64_t createdRoleId = 7) {
  server.AnswerHttp(R"({"Realms": [")" + server.Address() + "\"]}");
  server.Answer<live::Ping>();
  server.Answer<live::C2A_Login>([](auto&, auto& reply) { reply.set_key(11); });
  server.Answer<live::C2R_Login>([&server](auto&, auto& reply) { reply.set_address(server.Address()); });
  server.Answer<live::C2G_LoginGate>();
  server.Answer<live::C2G_LoginRoleInfo>();
  server.Answer<live::C2G_CreateRole>(
      [createdRoleId](auto&, auto& reply) { reply.mutable_roleinfo()->set_roleid(createdRoleId); });
  server.Answer<live::C2G_EnterGame>();
}

}  // namespace emberwick
