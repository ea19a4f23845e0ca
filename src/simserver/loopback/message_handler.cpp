/*
 * Carries requests from the loopback bridge to their handlers, and messages back to it. An
 * arriving frame is only split, decoded and put at the back of the queue; its handler is looked up
 * then, but runs when Update reaches the request. A handler that has to wait for a file takes a
 * task from PendingReads and goes on when Finish completes it. Answers take the opposite path,
 * framed one by one and given to the bridge as soon as Send comes to them.
 */
#include "simserver/loopback/message_handler.h"

#include <stdexcept>

#include "framework/core/log/klog.h"
#include "protocol/loopback/legacy_frame.h"
#include "protocol/loopback/message_bridge.h"

namespace emberwick::simserver {

void ServerMessageProcess::AddMessage(std::unique_ptr<ServerProcesser> processer) {
  const std::scoped_lock lock(m_mutex);
  m_list.push_back(std::move(processer));
}

// A failed processor is not released: it is dropped rather than pooled.
void ServerMessageProcess::Update() {
  // The lock is held only inside TakeOldest, not while a request runs: std::mutex is not
  // recursive, so a handler that calls AddMessage or Count would otherwise lock it twice.
  while (std::unique_ptr<ServerProcesser> processer = TakeOldest()) {
    try {
      processer->Process();
    } catch (const std::exception& failure) {
      framework::KLog::Error("msg处理遇到错误，msgtype = {0}    错误内容  ：  {1}  Code:{2}", processer->FullName(),
                             failure.what(), ShortTypeName(typeid(failure)));
      NetErrorHandler(failure);
      continue;
    }
    ServerProcesser::Release(std::move(processer));
  }
}

void ServerMessageProcess::Clear() {
  const std::scoped_lock lock(m_mutex);
  m_list.clear();
}

size_t ServerMessageProcess::Count() {
  const std::scoped_lock lock(m_mutex);
  return m_list.size();
}

std::unique_ptr<ServerProcesser> ServerMessageProcess::TakeOldest() {
  const std::scoped_lock lock(m_mutex);
  if (m_list.empty()) return nullptr;
  std::unique_ptr<ServerProcesser> oldest = std::move(m_list.front());
  m_list.pop_front();
  return oldest;
}

GameTask<> PendingReads::Read() { return m_waiting.emplace_back().Task(); }

void PendingReads::Finish(size_t count) {
  for (; count > 0 && !m_waiting.empty(); --count) {
    // The read leaves the deque before it is completed, since its resumed reader may call Read and
    // add to the same deque. The count keeps such a new read for later: with two waiting,
    // Finish(2) completes those two and leaves a third that the first one asked for.
    const TaskSource<> read = std::move(m_waiting.front());
    m_waiting.pop_front();
    read.SetResult();
  }
}

void MessageHandler::Init() {
  protocol::MessageBridge::Instance().SetServerHandler({this, &MessageHandler::ReciveData});
  ServerMessageBuilder::FindClassByID(m_MessageClassNameTable);
}

protocol::MessageHandler MessageHandler::GetHandler(protocol::Opcode code) const {
  const auto found = m_handlers.find(code);
  return found == m_handlers.end() ? nullptr : found->second;
}

void MessageHandler::Send(const Sends& messages) {
  for (const auto& message : messages) {
    try {
      Send(*message);
    } catch (const std::length_error& failure) {
      return framework::KLog::Error("{0}; the rest of the answer was dropped", failure.what());
    }
  }
}

void MessageHandler::SendData(protocol::Opcode code, const protocol::Message& message) {
  RealSend(protocol::EncodeLegacyFrame(code, message));
}

void MessageHandler::RealSend(std::string frame) {
  // The member owns the bytes, so what the bridge is given outlives this call and lasts until the
  // next frame replaces it.
  cacheData = std::move(frame);
  protocol::MessageBridge::Instance().SendToClient(cacheData);
}

void MessageHandler::ReciveData(std::string_view frame) {
  const std::optional<protocol::Frame> read = protocol::ReadLegacyFrame(frame);
  if (!read) return framework::KLog::Error("Dropped a frame of {0} bytes, shorter than its header", frame.size());
  ParseMessage(read->opcode, read->body);
}

void MessageHandler::ParseMessage(protocol::Opcode opcode, std::string_view body) {
  // An opcode that no message has is dropped like one that the server does not read, and not thrown into the pump.
  if (!protocol::FindType(protocol::Set::Legacy, opcode)) {
    return framework::KLog::Error("not found type: {0}", opcode);
  }
  const auto builder = m_MessageClassNameTable.find(opcode);
  if (builder == m_MessageClassNameTable.end()) {
    return framework::KLog::Error("获得了客户端消息未定义的类型{0}", opcode);
  }

  std::unique_ptr<ServerProcesser> processer = builder->second->Create();
  if (!processer->Create(body)) return ServerProcesser::Release(std::move(processer));
  // A request whose opcode has no handler is queued all the same.
  if (protocol::MessageHandler handler = GetHandler(opcode)) processer->RegisterHandler(std::move(handler));
  m_queue.AddMessage(std::move(processer));
}

}  // namespace emberwick::simserver
