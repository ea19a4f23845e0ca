/*
 * Keeps one process-wide pointer to the newest scene, and lets a scene open sessions and swap its
 * gate. Sessions refer to the scene's own push table, so the scene has to outlive them.
 */
#include "game/net/client_scene.h"

#include "game/net/rpc_exception.h"

namespace emberwick::game {
namespace {

ClientScene* currentScene = nullptr;

}  // namespace

ClientScene::ClientScene(int zone, std::string name, PushHandlers pushes)
    : m_zone(zone), m_name(std::move(name)), m_pushes(std::move(pushes)) {
  currentScene = this;
}

ClientScene::~ClientScene() {
  // A newer scene may have taken the place already, and its pointer must stay.
  if (currentScene == this) currentScene = nullptr;
}

ClientScene* ClientScene::Current() { return currentScene; }

std::shared_ptr<ServerSession> ClientScene::Connect(std::string_view address) const {
  const std::optional<engine::Endpoint> peer = engine::Endpoint::Parse(address);
  if (!peer) throw RpcException(NetError::ConnectTimeout, "Not a server address: " + std::string(address));
  return std::make_shared<ServerSession>(*peer, m_pushes);
}

void ClientScene::SetGate(std::shared_ptr<ServerSession> gate) {
  // The new gate is in place before the old one closes, so whoever reacts to the close already
  // finds the new one.
  if (const auto previous = std::exchange(m_gate, std::move(gate))) previous->Close();
}

void ClientScene::CloseGate() {
  if (m_gate) m_gate->Close();
}

}  // namespace emberwick::game
