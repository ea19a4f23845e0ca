// Which function answers which message of a player who is in the game.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "protocol/live/error_code.h"
#include "protocol/message.h"

namespace emberwick::config {
struct CfgMainLevel;
}  // namespace emberwick::config
namespace emberwick::simserver {
class SRolePlayer;
}  // namespace emberwick::simserver

namespace emberwick::localserver {

struct GameHost;
using live::ErrorCode;

// A role in the game, with what is remembered of it only until it leaves.
struct Play {
  Play(simserver::SRolePlayer& player, GameHost& host) : player(player), host(host) {}

  simserver::SRolePlayer& player;
  GameHost& host;
  const config::CfgMainLevel* enteredLevel = nullptr;
};

inline constexpr int32_t kNoRuleYet = 200003;
// Not an error code: the rule of a one-way message has pushed the answer itself.
inline constexpr int32_t kAnsweredByPush = INT32_MIN;

// A rule checks, changes the role, and returns the reply's error code. The session does the rest: it saves the role,
// sends what was pushed, and then sends the reply.
class RuleBook {
 public:
  template <class Request>
  void Add(int32_t (*rule)(Play&, const Request&, protocol::ReplyOf<Request>&)) {
    m_rules[protocol::kOpcodeOf<Request>] = [rule](Play& play, const auto& request, auto* reply) {
      return rule(play, static_cast<const Request&>(request), static_cast<protocol::ReplyOf<Request>&>(*reply));
    };
  }

  // For a reply that holds only the code, or a message that has none.
  template <class Request>
  void Add(int32_t (*rule)(Play&, const Request&)) {
    m_rules[protocol::kOpcodeOf<Request>] = [rule](Play& play, const auto& request, auto*) {
      return rule(play, static_cast<const Request&>(request));
    };
  }

  int32_t Apply(Play& play, protocol::Opcode opcode, const protocol::Message& request, protocol::Message* reply) const {
    const auto rule = m_rules.find(opcode);
    return rule == m_rules.end() ? kNoRuleYet : rule->second(play, request, reply);
  }

 private:
  std::map<protocol::Opcode, std::function<int32_t(Play&, const protocol::Message&, protocol::Message*)>> m_rules;
};

}  // namespace emberwick::localserver
