// What a rule applied to a role without a connection pushed, as tests of the services read it.
#pragma once

#include <string_view>
#include <vector>

#include "localserver/game_host.h"
#include "localserver/rules/rule_book.h"
#include "simserver/player/role_player.h"

namespace emberwick::localserver {

template <class Request>
int32_t ApplyRule(GameHost& host, Play& play, const Request& request, protocol::Message* reply = nullptr) {
  return host.services.rules.Apply(play, protocol::kOpcodeOf<Request>, request, reply);
}

// The class names of what was pushed since the last call.
inline std::vector<std::string_view> PushedNames(simserver::SRolePlayer& player) {
  std::vector<std::string_view> names;
  for (const auto& message : player.TakeOutbox()) names.push_back(protocol::TypeOf(*message).name);
  return names;
}

// The pushes of one kind since the last call; the others are dropped.
template <class Push>
std::vector<Push> PushesOf(simserver::SRolePlayer& player) {
  std::vector<Push> found;
  for (const auto& message : player.TakeOutbox()) {
    if (const auto* push = dynamic_cast<const Push*>(message.get())) found.push_back(*push);
  }
  return found;
}

}  // namespace emberwick::localserver
