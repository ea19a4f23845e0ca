/*
 * Sorts traffic onto two routes. Calls and live messages go to the gate session of the current
 * scene, while legacy messages are framed for the loopback bridge. Frames from the bridge come in
 * through ReciveData, which splits off the header and passes the body on by opcode. OnInit sets up
 * that receiving side, so it must run before legacy messages are expected.
 */
#include "game/net/net_mgr.h"

#include "framework/core/log/klog.h"
#include "game/net/client_scene.h"
#include "game/net/rpc_exception.h"
#include "protocol/loopback/legacy_frame.h"
#include "protocol/loopback/message_bridge.h"
#include "protocol/loopback/message_creater.h"
#include "protocol/loopback/message_processer.h"

namespace emberwick::game {
namespace {

// Read afresh for every message: each login installs a new one.
ServerSession* Gate() {
  const ClientScene* scene = ClientScene::Current();
  return scene ? scene->Gate().get() : nullptr;
}

}  // namespace

NetMgr::NetMgr() : m_creater(std::make_unique<protocol::MessageCreater>()) {}

// Defined here because the header only declares MessageCreater, and unique_ptr needs the whole
// type to delete it.
NetMgr::~NetMgr() = default;

void NetMgr::OnInit() {
  protocol::MessageBridge::Instance().SetClientHandler({this, &NetMgr::ReciveData});
  m_creater->Init();
}

GameTask<MessagePtr> NetMgr::Call(MessagePtr request) {
  if (ServerSession* gate = Gate()) return gate->Call(std::move(request));
  // The failure travels in the task, so the caller meets it at its await, just as with a gate that
  // has closed.
  return FailCall(NetError::NotConnected, std::move(request));
}

void NetMgr::Send(const protocol::Message& message) {
  const protocol::MessageType& type = protocol::TypeOf(message);
  if (type.set == protocol::Set::Legacy) {
    SendData(type.opcode, message);
  } else if (ServerSession* gate = Gate()) {
    gate->Send(message, type);
  } else {
    // Only a missing gate throws. A gate that has closed is still taken above, and its session
    // drops the message silently.
    throw NoConnection(NetError::NotConnected, message);
  }
}

void NetMgr::SendData(protocol::Opcode codeID, const protocol::Message& message) {
  protocol::MessageBridge::Instance().SendToServer(protocol::EncodeLegacyFrame(codeID, message));
}

void NetMgr::ReciveData(std::string_view data) {
  const std::optional<protocol::Frame> frame = protocol::ReadLegacyFrame(data);
  if (!frame) return framework::KLog::Error("Dropped a legacy frame that is shorter than its header");
  m_creater->ParseMessage(frame->opcode, frame->body);
}

void NetMgr::RegisterHandler(protocol::Opcode code, protocol::MessageHandler handler) {
  protocol::MessageProcessHandler::Instance().RegisterHandler(code, std::move(handler));
}

void NetMgr::RemoveHandler(protocol::Opcode code) {
  protocol::MessageProcessHandler::Instance().UnRegisterHandler(code);
}

}  // namespace emberwick::game
