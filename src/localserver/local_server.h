// The stand-in for the account, realm, gate and web servers. It has no thread: all its work happens inside Poll.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/clock.h"
#include "localserver/pay_orders.h"
#include "localserver/sdk_services.h"
#include "localserver/sockets.h"
#include "simserver/account/secrets.h"
#include "simserver/pay/pay_recharge.h"

namespace emberwick::simserver {
struct DBPayOrder;
struct ServerContent;
class SRolePlayer;
}  // namespace emberwick::simserver

namespace emberwick::localserver {

// 0 asks for any free port.
struct ServerPorts {
  uint16_t game = 0;  // Account, realm and gate alike.
  uint16_t router = 0;
  uint16_t http = 0;
};

struct ServerSettings {
  std::filesystem::path dataFolder;
  std::string host = "127.0.0.1";
  ServerPorts ports;
  std::optional<uint64_t> seed;  // Of drops and ids; never of salts or login keys.
  simserver::PasswordStrength passwordStrength = simserver::PasswordStrength::Interactive;
  bool chatCommands = false;
  PayOrders payOrders = PayOrders::Settle;
  // Told of each order that the sandbox store places and settles, with its role's id, as a store keeps its own record.
  std::function<void(int64_t roleId, const simserver::DBPayOrder&, OrderStep)> storeRecord;
  SdkKeys sdkKeys;
  SocketLimits limits;
};

class LocalServer {
 public:
  // Listens at once, or throws with one line that says why it cannot. Content and clock must outlive the server.
  LocalServer(const simserver::ServerContent& content, Clock& clock, const ServerSettings& settings);
  ~LocalServer();

  const ServerPorts& Ports() const { return m_ports; }

  // Answers whatever has arrived. It waits only when given patience and there is nothing to do.
  void Poll(std::chrono::milliseconds patience = {});

  // Pushes S2C_ServerMaintenance to every player and closes their connections. New logins still succeed.
  void AnnounceMaintenance();
  // Closes the players' connections without a word, as a failing network would.
  void DropConnections();

  // Makes the account and its role, as a first login would. Throws when it exists with another password.
  void CreateAccount(const std::string& account, const std::string& password);
  // Reads or changes the role of an account that was created or has logged in. The change is saved, and what it
  // pushes reaches the player if one is in the game. See role_preset.h for the usual changes.
  void WithRole(const std::string& account, const std::function<void(simserver::SRolePlayer&)>& action);
  void Grant(const std::string& account, int32_t itemId, int32_t count);
  // The store's late confirmation of every order that the role has pending, as when payments were held.
  void ConfirmPendingOrders(const std::string& account);

  // How many messages of a class, such as "C2S_HeroOpen", have arrived from all clients.
  int ReceivedCount(std::string_view messageName) const;

 private:
  struct State;
  std::unique_ptr<State> m_state;
  ServerPorts m_ports;
};

}  // namespace emberwick::localserver
