// The client's handlers of legacy messages, and the queue that runs them on the main thread.
#pragma once

#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "framework/core/singleton.h"
#include "protocol/loopback/message_builder.h"

namespace emberwick::protocol {

// Main thread only.
class MessageProcessHandler : public framework::Singleton<MessageProcessHandler> {
 public:
  // Replaces any handler that the opcode has.
  void RegisterHandler(Opcode code, MessageHandler handler) { m_handlers[code] = std::move(handler); }
  void UnRegisterHandler(Opcode code) { m_handlers.erase(code); }
  MessageHandler GetHandler(Opcode code) const;
  void Clear() { m_handlers.clear(); }

 private:
  std::unordered_map<Opcode, MessageHandler> m_handlers;
};

class MessageProcesser : public framework::Singleton<MessageProcesser> {
 public:
  // From any thread.
  void AddMessage(ProcesserBase message);

  // Runs the handlers of all queued messages, those queued meanwhile too. A failing one does not stop the rest.
  void Update();
  void Clear();

  Delegate<void(const std::exception&)> NetErrorHandler;

 private:
  std::optional<ProcesserBase> TakeOldest();

  std::mutex m_mutex;
  std::deque<ProcesserBase> m_list;
};

}  // namespace emberwick::protocol
