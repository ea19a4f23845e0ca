// Which function answers which message of a player who is in the game.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "protocol/live/error_code.h"
#include "protocol/message.h"
#include "simserver/dungeons/dungeons.h"

namespace emberwick::config {
struct CfgActivity;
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
  // Fighting an activity again sends no new request: it is remembered until the role leaves.
  const config::CfgActivity* enteredActivity = nullptr;
  // The daily dungeon entered last, until its run is paid, it is left or another is entered.
  simserver::dungeons::Run enteredDungeon;
  // The kills reported in the level's or activity's battle fought now, by monster id, and the most of each that it
  // can field (by monster id; none before a battle is entered). A new battle starts at each entry and each report.
  struct BattleKills {
    const std::map<int32_t, int64_t>* most = nullptr;
    std::map<int32_t, int64_t> counted;
  } kills;
};

inline constexpr int32_t kNoRuleYet = 200003;
// Not an error code: the rule of a one-way message has pushed the answer itself.
inline constexpr int32_t kAnsweredByPush = INT32_MIN;

// A rule checks, changes the role, and returns the reply's error code. The session does the rest: it saves the role,
// sends what was pushed, and then sends the reply.
class RuleBook {
 public:
  // Each throws for a message that has a rule already.
  template <class Request>
  void Add(int32_t (*rule)(Play&, const Request&, protocol::ReplyOf<Request>&)) {
    Put(protocol::kOpcodeOf<Request>, [rule](Play& play, const auto& request, auto* reply) {
      return rule(play, static_cast<const Request&>(request), static_cast<protocol::ReplyOf<Request>&>(*reply));
    });
  }

  // For a reply that holds only the code, or a message that has none.
  template <class Request>
  void Add(int32_t (*rule)(Play&, const Request&)) {
    Put(protocol::kOpcodeOf<Request>,
        [rule](Play& play, const auto& request, auto*) { return rule(play, static_cast<const Request&>(request)); });
  }

  bool Has(protocol::Opcode opcode) const { return m_rules.contains(opcode); }
  size_t Count() const { return m_rules.size(); }

  int32_t Apply(Play& play, protocol::Opcode opcode, const protocol::Message& request, protocol::Message* reply) const {
    const auto rule = m_rules.find(opcode);
    return rule == m_rules.end() ? kNoRuleYet : rule->second(play, request, reply);
  }

 private:
  using Rule = std::function<int32_t(Play&, const protocol::Message&, protocol::Message*)>;

  void Put(protocol::Opcode opcode, Rule rule) {
    if (!m_rules.emplace(opcode, std::move(rule)).second) {
      const protocol::MessageType* type = protocol::FindType(protocol::Set::Live, opcode);
      throw std::logic_error(std::string(type ? type->name : "a message") + " has a rule already");
    }
  }

  std::map<protocol::Opcode, Rule> m_rules;
};

}  // namespace emberwick::localserver
