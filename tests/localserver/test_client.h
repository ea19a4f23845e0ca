// A bare client for the local server, whether that runs in this process or in another.
#pragma once

#include <google/protobuf/message_lite.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/frame.h"

namespace emberwick::localserver {

// A wait throws when the connection closes, or nothing comes for a long time.
class TestClient {
 public:
  // `serve` runs while the client waits. It comes from 127.0.0.`from`, as another computer would.
  explicit TestClient(
      uint16_t port, std::function<void()> serve = [] {}, int from = 1);
  TestClient(const TestClient&) = delete;
  ~TestClient();

  void SendBytes(std::string_view bytes);
  void Send(const protocol::Message& message) { SendBytes(protocol::EncodeFrame(message)); }

  template <class Request>
  protocol::ReplyOf<Request> Call(Request request) {
    request.set_rpcid(++m_lastRpcId);
    Send(request);
    return static_cast<protocol::ReplyOf<Request>&>(*AwaitReply());
  }

  // Returns once the server has dealt with everything sent so far.
  void Settle();
  // Whether anything has come, after the server has had a turn. It waits for nothing.
  bool HasArrived();
  // Everything that arrives until the server closes the connection.
  std::string ReadToEnd();
  // The same, as pushes.
  void AwaitClose();

  // The account, realm and gate steps.
  void PassGate(const std::string& account, const std::string& password = "secret");
  // Those, the role list and the entry.
  void Enter(const std::string& account, const std::string& password = "secret");

  // The latest push of a class, or an empty message.
  template <class Push>
  Push Last() const {
    for (auto push = pushes.rbegin(); push != pushes.rend(); ++push) {
      if (const auto* found = dynamic_cast<const Push*>(push->get())) return *found;
    }
    return {};
  }
  std::vector<std::string_view> TakePushNames();

  std::vector<std::unique_ptr<protocol::Message>> pushes;
  int64_t accountId = 0;
  int64_t roleId = 0;

 private:
  // Empty once the connection has closed.
  std::string Receive();
  std::unique_ptr<protocol::Message> NextMessage();
  std::unique_ptr<protocol::Message> AwaitReply();

  int m_socket;
  std::function<void()> m_serve;
  protocol::FrameReader m_frames;
  int32_t m_lastRpcId = 0;
};

}  // namespace emberwick::localserver
