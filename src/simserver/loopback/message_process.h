// The in-process server's request handlers: each works on the current player, calls the rule that owns the request,
// and sends the pushes that the rule queued and then its reply. Login and entry wait for the files that they read and
// answer on a later update; the requests that arrive meanwhile may be answered first.
#pragma once

#include "engine/base/object.h"
#include "engine/base/task.h"
#include "simserver/loopback/message_handler.h"

namespace emberwick::simserver {

struct LoopbackState;
class SRolePlayer;

class MessageProcess : public Object {
 public:
  MessageProcess(LoopbackState& state, MessageHandler& handler) : m_state(state), m_handler(handler) {}

  // Registers the handlers of the request table; Dispose removes them.
  void Init();
  void Dispose();

 private:
  // The reply that a request without a player gets, when it has one.
  template <class Request, class Refusal = protocol::ReplyOf<Request>>
  void Add(void (MessageProcess::*handler)(const Request&, SRolePlayer&, Sends&));
  template <class Request>
  void AddWithoutPlayer(void (MessageProcess::*handler)(const Request&, Sends&));
  // A handler that waits for the files that it reads, and answers on a later update.
  template <class Request>
  void AddAsync(GameTask<> (MessageProcess::*handler)(Request));
  // What the rules pushed, then the reply.
  template <class T>
  void Reply(SRolePlayer& player, Sends& sends, T reply) {
    TakePushes(player, sends);
    sends.push_back(std::make_unique<T>(std::move(reply)));
  }
  static void TakePushes(SRolePlayer& player, Sends& sends);

  // One handler for each row of the request table that has one.
#define EMBERWICK_LOOPBACK_HANDLER_Async(Request, handler) GameTask<> handler(legacy::Request);
#define EMBERWICK_LOOPBACK_HANDLER_Player(Request, handler, ...) \
  void handler(const legacy::Request&, SRolePlayer&, Sends&);
#define EMBERWICK_LOOPBACK_HANDLER_Anyone(Request, handler) void handler(const legacy::Request&, Sends&);
#define EMBERWICK_LOOPBACK_HANDLER_Unanswered(...)
#define EMBERWICK_LOOPBACK_HANDLER(processer, Request, how, ...) EMBERWICK_LOOPBACK_HANDLER_##how(Request, __VA_ARGS__)
#define EMBERWICK_LOOPBACK_UNREAD_HANDLER(Request, how, ...) EMBERWICK_LOOPBACK_HANDLER_##how(Request, __VA_ARGS__)
  EMBERWICK_LOOPBACK_REQUESTS(EMBERWICK_LOOPBACK_HANDLER, EMBERWICK_LOOPBACK_UNREAD_HANDLER)
#undef EMBERWICK_LOOPBACK_HANDLER
#undef EMBERWICK_LOOPBACK_UNREAD_HANDLER
#undef EMBERWICK_LOOPBACK_HANDLER_Async
#undef EMBERWICK_LOOPBACK_HANDLER_Player
#undef EMBERWICK_LOOPBACK_HANDLER_Anyone
#undef EMBERWICK_LOOPBACK_HANDLER_Unanswered

  LoopbackState& m_state;
  MessageHandler& m_handler;
  std::vector<protocol::Opcode> m_registered;
};

}  // namespace emberwick::simserver
