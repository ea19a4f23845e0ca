// The in-process server's end of the loopback bridge: the requests it reads, the queue that runs their handlers once
// per update, and the framing of what it sends back.
#pragma once

#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/delegate.h"
#include "engine/base/object.h"
#include "engine/base/task.h"
#include "simserver/loopback/server_message_builder.h"

namespace emberwick::simserver {

// Requests wait here from their frame's arrival to the next update.
class ServerMessageProcess {
 public:
  void AddMessage(std::unique_ptr<ServerProcesser> processer);
  // Runs every waiting request in arrival order, those added meanwhile too. A failing handler is logged and the rest
  // still run.
  void Update();
  // Drops what waits without running it.
  void Clear();
  size_t Count();

  // Hears the failure of a handler.
  Delegate<void(const std::exception&)> NetErrorHandler;

 private:
  std::unique_ptr<ServerProcesser> TakeOldest();

  std::mutex m_mutex;
  std::deque<std::unique_ptr<ServerProcesser>> m_list;
};

// The server's reads of account and role files. Like a disk's, each finishes on a later update than the one that
// asked for it, never inside the request, so the requests that arrive meanwhile may run first.
class PendingReads {
 public:
  GameTask<> Read();
  // How many reads wait now; Finish(Waiting()) at the end of an update finishes those asked before it.
  size_t Waiting() const { return m_waiting.size(); }
  // Finishes the oldest `count` reads in the order they were asked, resuming their readers.
  void Finish(size_t count);
  // Drops every waiting read: its reader is unwound and never resumed.
  void Abandon() { m_waiting.clear(); }

 private:
  std::deque<TaskSource<>> m_waiting;
};

// The messages that one request sends, in the order in which the client is to receive them.
using Sends = std::vector<std::unique_ptr<protocol::Message>>;

class MessageHandler : public Object {
 public:
  explicit MessageHandler(ServerMessageProcess& queue) : m_queue(queue) {}

  // Takes the bridge's frames to the server, and learns the requests that the server reads from their processors.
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
  void Send(const protocol::Message& message) { SendData(GetOpcode(message), message); }
  void SendData(protocol::Opcode code, const protocol::Message& message);
  // Hands the frame to the bridge; the last one sent stays in cacheData.
  void RealSend(std::string frame);

  // Throw "not found opcode: " and "not found type: " for a class or an opcode that the set lacks.
  static protocol::Opcode GetOpcode(const protocol::Message& message) { return protocol::Finder::GetOpcode(message); }
  static const protocol::MessageType& GetTypeByOpcode(protocol::Opcode code) {
    return protocol::Finder::GetTypeByOpcode(code);
  }

  // One whole frame from the bridge. Its length field is not read: the body is the rest of the array.
  void ReciveData(std::string_view frame);
  // Decodes and queues one request. A body that does not decode is dropped without a word.
  void ParseMessage(protocol::Opcode opcode, std::string_view body);

 private:
  ServerMessageProcess& m_queue;
  ProcesserTable m_MessageClassNameTable;
  std::unordered_map<protocol::Opcode, protocol::MessageHandler> m_handlers;
  std::string cacheData;
};

}  // namespace emberwick::simserver
