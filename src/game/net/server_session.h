// One connection to a game server: calls matched to their replies, one-way sends, and pushes.
#pragma once

#include <google/protobuf/message_lite.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/delegate.h"
#include "engine/base/task.h"
#include "engine/net/tcp_connection.h"
#include "game/net/rpc_exception.h"
#include "protocol/frame.h"

namespace emberwick::game {

class PushHandlers;

using MessagePtr = std::unique_ptr<protocol::Message>;

[[noreturn]] void ThrowUnexpectedReply(const protocol::Message& reply);

// Turns the generic reply of a call into the class that its request names.
template <class Reply>
GameTask<Reply> ExpectReply(GameTask<MessagePtr> call) {
  const MessagePtr reply = co_await call;
  if (auto* expected = dynamic_cast<Reply*>(reply.get())) co_return std::move(*expected);
  ThrowUnexpectedReply(*reply);
}

// Lives in a shared_ptr, because a reply or a push may well drop the session that is delivering it.
class ServerSession : public Object, public std::enable_shared_from_this<ServerSession> {
 public:
  static constexpr double kPingInterval = 2;
  static constexpr double kIdleLimit = 30;
  // Seconds that the server gets to answer one step of the login, and what waits on its answer elsewhere.
  static constexpr double kStepTimeLimit = 10;

  // Starts connecting; messages sent meanwhile wait. `pushes` must outlive the session.
  ServerSession(const engine::Endpoint& peer, const PushHandlers& pushes);
  ~ServerSession() override;

  // Fails with an RpcException when the reply carries a transport code or the connection ends. When `timeLimit`
  // seconds pass without the reply, the server is given up: the session ends with ConnectTimeout.
  GameTask<MessagePtr> Call(MessagePtr request, std::optional<double> timeLimit = std::nullopt);

  template <protocol::LiveMessage Request>
  GameTask<protocol::ReplyOf<Request>> Call(Request request, std::optional<double> timeLimit = std::nullopt) {
    return ExpectReply<protocol::ReplyOf<Request>>(Call(std::make_unique<Request>(std::move(request)), timeLimit));
  }

  // Once the session has ended the message is lost, like one that was on its way: the game runs on behind the dialog
  // that says so, and a kill or a battle's end must not break off at its report.
  void Send(const protocol::Message& message);
  // The same, for a sender that has looked the message's type up already.
  void Send(const protocol::Message& message, const protocol::MessageType& type);

  // Hears ClosedByPeer and IdleTimeout, just before the pending calls fail with the same code.
  void SetErrorCallback(Delegate<void(int32_t)> callback) { m_onError = std::move(callback); }

  // Fails every pending call with NotConnected.
  void Close();
  bool IsClosed() const { return m_endedWith.has_value(); }

 private:
  struct PendingCall {
    MessagePtr request;
    TaskSource<MessagePtr> reply;
    std::optional<double> deadline;
  };

  void Poll();
  void Receive(const protocol::Frame& frame);
  void CompleteCall(const protocol::MessageType& type, MessagePtr reply);
  void CheckHealth();
  void End(int32_t error);

  engine::TcpConnection m_connection;
  protocol::FrameReader m_reader;
  const PushHandlers& m_pushes;
  Delegate<void(int32_t)> m_onError;
  std::map<int32_t, PendingCall> m_pending;  // by RpcId, and so in the order of sending
  int32_t m_lastRpcId = 0;
  std::string m_frame;  // the frame being sent, whose room the next one reuses
  double m_lastSendTime;
  double m_lastReceiveTime;
  double m_lastPingTime;
  std::optional<int32_t> m_endedWith;
};

RpcException NoConnection(int32_t error, const protocol::Message& message);

// A call that cannot be made. Like any other, it does not complete before the next network phase.
GameTask<MessagePtr> FailCall(int32_t error, MessagePtr request);

}  // namespace emberwick::game
