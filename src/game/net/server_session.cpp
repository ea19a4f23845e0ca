/*
 * Runs a session off the network's two phases: Poll cuts the received bytes into frames and passes
 * each to a waiting call or to the push table, and the Sending phase flushes what was written.
 * Call files a request in m_pending, where CompleteCall finds it by the reply's RpcId. Once no
 * whole frame is left, CheckHealth looks for a reason to end. End keeps the first code it is
 * given, and later calls fail with it.
 */
#include "game/net/server_session.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/console.h"
#include "engine/net/network.h"
#include "engine/scene/world.h"
#include "game/net/push_handlers.h"
#include "protocol/live/session.h"

namespace emberwick::game {
namespace {

double Now() { return Clock::Main().RealTime(); }

}  // namespace

RpcException NoConnection(int32_t error, const protocol::Message& message) {
  return {error, fmt::format("No connection for {}, error {}", protocol::TypeOf(message).name, error)};
}

void ThrowUnexpectedReply(const protocol::Message& reply) {
  throw std::runtime_error("Unexpected reply: " + protocol::Describe(reply));
}

GameTask<MessagePtr> FailCall(int32_t error, MessagePtr request) {
  co_await engine::Network::Instance().NextPoll();
  throw NoConnection(error, *request);
}

// All three clocks start at construction, so the time spent connecting counts towards the idle
// limit.
ServerSession::ServerSession(const engine::Endpoint& peer, const PushHandlers& pushes)
    : m_connection(peer), m_pushes(pushes), m_lastSendTime(Now()), m_lastReceiveTime(Now()), m_lastPingTime(Now()) {
  engine::Network::Instance().Polled.Add({this, &ServerSession::Poll});
  engine::Network::Instance().Sending.Add({this, [this] {
                                             if (!IsClosed()) m_connection.Flush();
                                           }});
  // A caller that holds the session while it awaits a reply would keep both alive. Unwind it, without an answer.
  engine::World::Current().OnQuit().Add({this, [this] { std::exchange(m_pending, {}); }});
}

ServerSession::~ServerSession() = default;

GameTask<MessagePtr> ServerSession::Call(MessagePtr request, std::optional<double> timeLimit) {
  // A late call fails with the code that ended the session, for example IdleTimeout.
  if (IsClosed()) return FailCall(*m_endedWith, std::move(request));

  const protocol::MessageType& type = protocol::TypeOf(*request);
  // The id must be in the request before Send encodes it. Counting up first makes 1 the first id.
  type.setRpcId(*request, ++m_lastRpcId);
  Send(*request, type);
  // Filing the call after sending is soon enough, since replies are read only in Poll.
  PendingCall& call = m_pending[m_lastRpcId];
  call.request = std::move(request);
  if (timeLimit) call.deadline = Now() + *timeLimit;
  return call.reply.Task();
}

void ServerSession::Send(const protocol::Message& message) {
  if (!IsClosed()) Send(message, protocol::TypeOf(message));
}

void ServerSession::Send(const protocol::Message& message, const protocol::MessageType& type) {
  if (IsClosed()) return;
  // A long frame must not leave its room behind for the life of the session.
  constexpr size_t kRoomKept = 64 << 10;
  protocol::EncodeFrameInto(m_frame, type, message);
  m_connection.Send(m_frame);
  // Swapping with a fresh string gives the memory back; clear() would keep it. The limit is 64 <<
  // 10 = 65536 bytes.
  if (m_frame.capacity() > kRoomKept) std::string().swap(m_frame);
  m_lastSendTime = Now();
}

void ServerSession::Close() { End(NetError::NotConnected); }

void ServerSession::Poll() {
  if (IsClosed()) return;
  // A handler or a resumed caller may drop the last reference while the loop still needs the
  // members.
  const auto keepAlive = shared_from_this();

  const std::string bytes = m_connection.Poll();
  if (!bytes.empty()) m_lastReceiveTime = Now();
  m_reader.Append(bytes);
  // What the server said last comes before the news that it hung up.
  while (!IsClosed()) {
    const std::optional<protocol::Frame> frame = m_reader.Next();
    if (!frame) return CheckHealth();
    Receive(*frame);
  }
}

void ServerSession::Receive(const protocol::Frame& frame) {
  const protocol::MessageType* type = protocol::FindType(protocol::Set::Live, frame.opcode);
  // A newer server may know pushes that this client does not.
  if (!type) return console::Warning(fmt::format("Dropped a message with the unknown opcode {}", frame.opcode));

  MessagePtr message = protocol::Decode(protocol::Set::Live, frame.opcode, frame.body);
  if (!message) {
    console::Error(fmt::format("The server sent a {} that does not decode", type->name));
    End(NetError::ClosedByPeer);
  } else if (protocol::IsResponse(type->kind)) {
    CompleteCall(*type, std::move(message));
  } else {
    m_pushes.Dispatch(*message);
  }
}

void ServerSession::CompleteCall(const protocol::MessageType& type, MessagePtr reply) {
  // Extracting removes the entry before the caller is told, so a call cannot be completed twice. A
  // reply that matches no entry is dropped.
  const auto entry = m_pending.extract(type.rpcId(*reply));
  if (!entry) return;

  const PendingCall& call = entry.mapped();
  const int32_t error = type.error(*reply);
  // -1, 0 and codes above 200000 reach the caller inside the reply; -2 or 100205 fails the call.
  if (!NetError::FailsCall(error)) return call.reply.SetResult(std::move(reply));
  call.reply.SetFailure(std::make_exception_ptr(
      RpcException(error, fmt::format("Rpc error, request: {0} response: {1}", protocol::Describe(*call.request),
                                      protocol::Describe(*reply)))));
}

void ServerSession::CheckHealth() {
  using State = engine::TcpConnection::State;
  const double now = Now();
  const State state = m_connection.GetState();
  const bool overdue = std::ranges::any_of(
      m_pending, [now](const auto& entry) { return entry.second.deadline && now >= *entry.second.deadline; });

  // The order decides the code: a closed or broken connection is reported as ClosedByPeer even
  // when a deadline has passed as well.
  if (state == State::Closed || m_reader.IsBroken()) return End(NetError::ClosedByPeer);
  if (state == State::Unreachable || overdue) return End(NetError::ConnectTimeout);
  // The older of the two times counts, so silence in either direction is enough. Last received at
  // 100, last sent at 128: at 130 the gap is 30 and the session ends.
  if (now - std::min(m_lastReceiveTime, m_lastSendTime) >= kIdleLimit) return End(NetError::IdleTimeout);

  if (state == State::Open && now - m_lastPingTime >= kPingInterval) {
    m_lastPingTime = now;
    Send(live::Ping());  // nobody awaits the answer: its arrival is what counts
  }
}

void ServerSession::End(int32_t error) {
  if (IsClosed()) return;
  const auto keepAlive = shared_from_this();
  // Set before anyone is told, so a callback or a resumed caller that uses the session finds it
  // closed.
  m_endedWith = error;
  m_connection.Close();

  if (error == NetError::ClosedByPeer || error == NetError::IdleTimeout) {
    console::Guard("connection error callback", [&] { m_onError(error); });
  }
  // The map is emptied before the loop, so a caller that resumes and touches the session cannot
  // disturb the iteration.
  for (const auto& [rpcId, call] : std::exchange(m_pending, {})) {
    call.reply.SetFailure(std::make_exception_ptr(NoConnection(error, *call.request)));
  }
}

}  // namespace emberwick::game
