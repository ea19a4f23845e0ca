// The one front through which game code talks to servers.
#pragma once

#include <memory>
#include <string_view>

#include "framework/core/singleton.h"
#include "game/net/failed_call.h"
#include "game/net/server_session.h"
#include "protocol/loopback/message_builder.h"

namespace emberwick::protocol {
class MessageCreater;
}  // namespace emberwick::protocol

namespace emberwick::game {

class NetMgr : public framework::Singleton<NetMgr> {
 public:
  NetMgr();
  ~NetMgr() override;

  // Asks the gate. A game error comes back inside the reply; a transport code or a lost connection fails the task with
  // an RpcException. There is no time limit.
  template <protocol::LiveMessage Request>
  GameTask<protocol::ReplyOf<Request>> Call(Request request) {
    return ExpectReply<protocol::ReplyOf<Request>>(Call(std::make_unique<Request>(std::move(request))));
  }
  GameTask<MessagePtr> Call(MessagePtr request);
  // The same, but a failure is answered by `onFailure` and gives no reply: `if (!reply) co_return;`.
  template <protocol::LiveMessage Request>
  CallOrReplyToFailure<protocol::ReplyOf<Request>> Call(Request request, OnFailure onFailure) {
    return {Call(std::move(request)), onFailure};
  }

  // One-way. A live message goes to the gate, and throws an RpcException before the first login; a legacy
  // message is queued on the loopback bridge.
  void Send(const protocol::Message& message);

  // Frames a legacy message under that opcode, and queues it on the bridge.
  void SendData(protocol::Opcode codeID, const protocol::Message& message);
  // Takes one whole legacy frame from the bridge.
  void ReciveData(std::string_view data);

  // A legacy message has one handler at most. Live pushes go to the PushHandlers instead.
  template <protocol::LegacyMessage T, class Owner>
  void RegisterHandler(Owner* owner, void (Owner::*method)(const T&)) {
    RegisterHandler(protocol::kOpcodeOf<T>, {owner, [owner, method](const protocol::Message& message) {
                                               (owner->*method)(static_cast<const T&>(message));
                                             }});
  }
  void RegisterHandler(protocol::Opcode code, protocol::MessageHandler handler);
  void RemoveHandler(protocol::Opcode code);

 private:
  void OnInit() override;

  std::unique_ptr<protocol::MessageCreater> m_creater;
};

}  // namespace emberwick::game
