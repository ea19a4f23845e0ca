// Joins the client to a server inside the same process with a queue of legacy frames each way.
#pragma once

#include <queue>
#include <string>
#include <string_view>

#include "engine/base/delegate.h"
#include "framework/core/singleton.h"

namespace emberwick::protocol {

class MessageBridge : public framework::Singleton<MessageBridge> {
 public:
  using FrameHandler = Delegate<void(std::string_view)>;

  void SetClientHandler(FrameHandler handler) { m_clientHandler = std::move(handler); }
  void SetServerHandler(FrameHandler handler) { m_serverHandler = std::move(handler); }

  void SendToServer(std::string frame) { m_toServerMessage.push(std::move(frame)); }
  void SendToClient(std::string frame) { m_toClientMessage.push(std::move(frame)); }

  // Moves at most one frame each way, the client's first. A side without a handler loses its frame.
  void FixedUpdate();

 private:
  FrameHandler m_clientHandler;
  FrameHandler m_serverHandler;
  std::queue<std::string> m_toClientMessage;
  std::queue<std::string> m_toServerMessage;
};

}  // namespace emberwick::protocol
