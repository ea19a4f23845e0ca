#include "simserver/loopback/message_handler.h"

#include <stdexcept>

#include "engine/base/type_name.h"
#include "framework/core/log/klog.h"
#include "protocol/loopback/legacy_frame.h"
#include "protocol/loopback/message_bridge.h"

namespace emberwick::simserver {
namespace {

using protocol::Opcode;

// The requests that the server reads. 30010 and 30092 are read and never answered; 30098 is not read at all.
constexpr std::initializer_list<Opcode> kRequests = {
    30001, 30005, 30007, 30010, 30016, 30020, 30022, 30025, 30026, 30029, 30032, 30034, 30045, 30047, 30049, 30051,
    30057, 30059, 30061, 30064, 30066, 30072, 30074, 30080, 30082, 30084, 30086, 30088, 30090, 30092, 30094,
};

}  // namespace

void ServerMessageProcess::AddMessage(ServerRequest request) {
  const std::scoped_lock lock(m_mutex);
  m_list.push_back(std::move(request));
}

void ServerMessageProcess::Update() {
  while (std::optional<ServerRequest> request = TakeOldest()) {
    try {
      request->processer.Process(request->handler);
    } catch (const std::exception& failure) {
      framework::KLog::Error("msg处理遇到错误，msgtype = {0}    错误内容  ：  {1}  Code:{2}",
                             request->processer.Type().name, failure.what(), ShortTypeName(typeid(failure)));
      NetErrorHandler(failure);
    }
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

std::optional<ServerRequest> ServerMessageProcess::TakeOldest() {
  const std::scoped_lock lock(m_mutex);
  if (m_list.empty()) return std::nullopt;
  std::optional<ServerRequest> oldest(std::move(m_list.front()));
  m_list.pop_front();
  return oldest;
}

void MessageHandler::Init() {
  protocol::MessageBridge::Instance().SetServerHandler({this, &MessageHandler::ReciveData});
  m_builders = protocol::Finder::FindClassByID(kRequests);
}

protocol::MessageHandler MessageHandler::GetHandler(Opcode code) const {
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

void MessageHandler::Send(const protocol::Message& message) {
  protocol::MessageBridge::Instance().SendToClient(
      protocol::EncodeLegacyFrame(protocol::Finder::GetOpcode(message), message));
}

void MessageHandler::ReciveData(std::string_view frame) {
  const std::optional<protocol::Frame> read = protocol::ReadLegacyFrame(frame);
  if (!read) return framework::KLog::Error("Dropped a frame of {0} bytes, shorter than its header", frame.size());
  ParseMessage(read->opcode, read->body);
}

void MessageHandler::ParseMessage(Opcode opcode, std::string_view body) {
  // An opcode that no message has is dropped like one that the server does not read, and not thrown into the pump.
  if (!protocol::FindType(protocol::Set::Legacy, opcode)) {
    return framework::KLog::Error("not found type: {0}", opcode);
  }
  const auto builder = m_builders.find(opcode);
  if (builder == m_builders.end()) return framework::KLog::Error("获得了客户端消息未定义的类型{0}", opcode);

  ServerRequest request{builder->second->Create(), GetHandler(opcode)};
  if (!request.processer.Create(body)) return;
  m_queue.AddMessage(std::move(request));
}

}  // namespace emberwick::simserver
