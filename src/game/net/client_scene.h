// The client's side of the game servers: it opens sessions, and holds the one to the gate that the game talks over.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "game/net/push_handlers.h"
#include "game/net/server_session.h"

namespace emberwick::game {

class ClientScene : public Object {
 public:
  // The scene is the current one for as long as it exists.
  ClientScene(int zone, std::string name, PushHandlers pushes);
  ClientScene(const ClientScene&) = delete;
  ~ClientScene() override;

  // Null until start-up has made it.
  static ClientScene* Current();

  int Zone() const { return m_zone; }
  const std::string& Name() const { return m_name; }

  // Dropping the session closes it. Throws an RpcException for an address that is not "host:port".
  std::shared_ptr<ServerSession> Connect(std::string_view address) const;

  // Null before the first login; afterwards it may be closed.
  const std::shared_ptr<ServerSession>& Gate() const { return m_gate; }
  // Closes the session held before.
  void SetGate(std::shared_ptr<ServerSession> gate);
  void CloseGate();

  // The gate has accepted the login.
  Signal<> LoginFinished;

 private:
  int m_zone;
  std::string m_name;
  PushHandlers m_pushes;
  std::shared_ptr<ServerSession> m_gate;
};

}  // namespace emberwick::game
