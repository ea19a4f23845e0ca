// The in-process server's end of the loopback bridge: the requests it reads, the queue that runs their handlers once
// per update, and the framing of what it sends back.
#pragma once

#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/delegate.h"
#include "engine/base/object.h"
#include "protocol/loopback/message_builder.h"

namespace emberwick::simserver {

// A decoded request and the handler that it was given when it arrived; none when its opcode has no handler.
struct ServerRequest {
  protocol::ProcesserBase processer;
  protocol::MessageHandler handler;
};

// Requests wait here from their frame's arrival to the next update.
class ServerMessageProcess {
 public:
  void AddMessage(ServerRequest request);
  // Runs every waiting request in arrival order, those added meanwhile too. A failing handler is logged and the rest
  // still run.
  void Update();
  // Drops what waits without running it.
  void Clear();
  size_t Count();

  // Hears the failure of a handler.
  Delegate<void(const std::exception&)> NetErrorHandler;

 private:
  std::optional<ServerRequest> TakeOldest();

  std::mutex m_mutex;
  std::deque<ServerRequest> m_list;
};

// The messages that one request sends, in the order in which the client is to receive them.
using Sends = std::vector<std::unique_ptr<protocol::Message>>;

class MessageHandler : public Object {
 public:
  explicit MessageHandler(ServerMessageProcess& queue) : m_queue(queue) {}

  // Takes the bridge's frames to the server, and learns the requests that the server reads.
  void Init();

  // Replaces any handler that the opcode has.
  void RegisterHandler(protocol::Opcode code, protocol::MessageHandler handler) {
    m_handlers[code] = std::move(handler);
  }
  void UnRegisterHandler(protocol::Opcode code) { m_handlers.erase(code); }
  protocol::MessageHandler GetHandler(protocol::Opcode code) const;

  // Frames each message under its own opcode, in order, and queues the frames for the client. A message too long
  // for a frame is logged, and it and those after it are not sent.
  void Send(const Sends& messages);
  // Throws std::length_error for a message too long for a frame, and sends nothing then.
  void Send(const protocol::Message& message);

  // One whole frame from the bridge. Its length field is not read: the body is the rest of the array.
  void ReciveData(std::string_view frame);
  // Decodes and queues one request. A body that does not decode is dropped without a word.
  void ParseMessage(protocol::Opcode opcode, std::string_view body);

 private:
  ServerMessageProcess& m_queue;
  protocol::BuilderTable m_builders;
  std::unordered_map<protocol::Opcode, protocol::MessageHandler> m_handlers;
};

}  // namespace emberwick::simserver
