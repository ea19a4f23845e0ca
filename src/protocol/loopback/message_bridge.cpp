/*
 * Hands queued frames to the handlers, oldest first.
 */
#include "protocol/loopback/message_bridge.h"

namespace emberwick::protocol {
namespace {

void DeliverOldest(std::queue<std::string>& frames, const MessageBridge::FrameHandler& handler) {
  if (frames.empty()) return;
  // Taken out before the call, so the handler may queue further frames; its view ends when it
  // returns.
  const std::string frame = std::move(frames.front());
  frames.pop();
  handler(frame);
}

}  // namespace

void MessageBridge::FixedUpdate() {
  DeliverOldest(m_toClientMessage, m_clientHandler);
  DeliverOldest(m_toServerMessage, m_serverHandler);
}

}  // namespace emberwick::protocol
