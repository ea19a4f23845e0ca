/*
 * Messages cross here from the thread that adds them to the one that calls Update, which takes
 * them oldest first and runs each with the handler registered for its opcode at that moment. The
 * lock covers only the list, not the handler table.
 */
#include "protocol/loopback/message_processer.h"

#include "engine/base/type_name.h"
#include "framework/core/log/klog.h"

namespace emberwick::protocol {

MessageHandler MessageProcessHandler::GetHandler(Opcode code) const {
  const auto found = m_handlers.find(code);
  return found == m_handlers.end() ? nullptr : found->second;
}

void MessageProcesser::AddMessage(ProcesserBase message) {
  const std::scoped_lock lock(m_mutex);
  m_list.push_back(std::move(message));
}

void MessageProcesser::Update() {
  while (const std::optional<ProcesserBase> message = TakeOldest()) {
    try {
      // Looked up here and not by the parser, which may be on another thread.
      message->Process(MessageProcessHandler::Instance().GetHandler(message->Type().opcode));
    } catch (const std::exception& failure) {
      // The message has already left the queue, so a failing one is not tried again.
      framework::KLog::Error("msg处理遇到错误，msgtype = {0}    错误内容  ：  {1}  Code:{2}", message->Type().name,
                             failure.what(), ShortTypeName(typeid(failure)));
      NetErrorHandler(failure);
    }
  }
}

void MessageProcesser::Clear() {
  const std::scoped_lock lock(m_mutex);
  m_list.clear();
}

// The lock is released before the handler runs, so a handler may call AddMessage or Clear without
// deadlocking on the non-recursive mutex.
std::optional<ProcesserBase> MessageProcesser::TakeOldest() {
  const std::scoped_lock lock(m_mutex);
  if (m_list.empty()) return std::nullopt;
  std::optional<ProcesserBase> oldest(std::move(m_list.front()));
  m_list.pop_front();
  return oldest;
}

}  // namespace emberwick::protocol
