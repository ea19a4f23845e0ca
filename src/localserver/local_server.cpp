/*
 * Ties the listeners, the sessions and the shared game state into one server that moves only when
 * Poll is called. The constructor opens the three ports, and each link that arrives gets a session
 * or web peer working on the same host. Password results come back from the hashing thread through
 * a post to the sockets. The calls that change a role use the one in play when there is one, and
 * otherwise load it, change it and save it.
 */
#include "localserver/local_server.h"

#include <stdexcept>
#include <vector>

#include "localserver/client_session.h"
#include "localserver/game_host.h"
#include "localserver/sockets.h"
#include "localserver/web_host.h"
#include "protocol/live/role.h"
#include "simserver/pay/pay_recharge.h"
#include "simserver/player/role_player.h"

namespace emberwick::localserver {

struct LocalServer::State {
  // The wake is set in the body, when the sockets it posts to exist and before a listener can
  // bring the first password job. It runs on the hashing thread, so it only posts, and leaves
  // Serve to the loop.
  State(const simserver::ServerContent& content, Clock& clock, const ServerSettings& settings)
      : host(content, clock, settings), sockets(clock, settings.limits) {
    // Results are handed out as soon as they come, ahead of the frames that wait for a turn.
    host.passwords.SetWake([this] { sockets.Post([this] { host.passwords.Serve(); }); });
  }
  // The hashing thread wakes the sockets, so it ends first.
  ~State() { host.passwords.Stop(); }

  // Members are destroyed in reverse order, so declaring the host first keeps it alive until the
  // sockets have ended their sessions.
  GameHost host;
  Sockets sockets;  // Owns the sessions, which use the host to their end.
};

LocalServer::LocalServer(const simserver::ServerContent& content, Clock& clock, const ServerSettings& settings)
    : m_state(std::make_unique<State>(content, clock, settings)) {
  std::filesystem::create_directories(settings.dataFolder);
  Sockets& sockets = m_state->sockets;
  m_ports.game = sockets.Listen(settings.host, settings.ports.game,
                                [this](Link& link) { return std::make_unique<ClientSession>(link, m_state->host); });
  // The web peers read m_ports.game through `this` when a link comes, not here, so they get the
  // port in use even when 0 was asked for.
  const auto serveWeb = [this, &content](Link& link) {
    return std::make_unique<WebPeer>(link, m_ports.game, WebPeer::Services{.notices = &content.Notices});
  };
  const auto servePublisher = [this, &content](Link& link) {
    return std::make_unique<WebPeer>(
        link, m_ports.game,
        WebPeer::Services{
            .notices = &content.Notices, .publisher = &m_state->host.publisher, .sdk = &m_state->host.sdk});
  };
  m_ports.router = sockets.Listen(settings.host, settings.ports.router, serveWeb);
  m_ports.http = sockets.Listen(settings.host, settings.ports.http, servePublisher);
}

LocalServer::~LocalServer() = default;

void LocalServer::Poll(std::chrono::milliseconds patience) {
  m_state->sockets.Poll(patience);
  // Serve runs on every Poll and not just on a wake, because nothing wakes the loop when the wait
  // after failed passwords runs out.
  m_state->host.passwords.Serve();
}

void LocalServer::AnnounceMaintenance() {
  for (const auto& [account, session] : m_state->host.sessions) session->Send(live::S2C_ServerMaintenance());
  DropConnections();
}

void LocalServer::DropConnections() {
  // Takes the first entry anew each time instead of walking the map, and counts on Close to remove
  // it; an entry that stayed would keep the loop going forever.
  auto& sessions = m_state->host.sessions;
  while (!sessions.empty()) sessions.begin()->second->Close();
}

void LocalServer::CreateAccount(const std::string& account, const std::string& password) {
  if (!m_state->host.accounts.Login(account, password).account) {
    throw std::invalid_argument("cannot log in as " + account);
  }
}

void LocalServer::WithRole(const std::string& account, const std::function<void(simserver::SRolePlayer&)>& action) {
  GameHost& host = m_state->host;
  const auto session = host.sessions.find(account);
  // A session without a Player yet is handled like an account that is offline, through the stored
  // role below.
  if (session != host.sessions.end() && session->second->Player()) {
    action(*session->second->Player());
    session->second->Commit();
    return;
  }
  const simserver::SAccountData* data = host.accounts.GetAccount(account);
  // Offline, the account's first role is the one that is used; an unknown account, one without
  // roles, and a role that cannot be entered all end in the same exception.
  simserver::SRolePlayer* player =
      data && !data->RoleIds.empty() ? host.accounts.EnterGame(*data, data->RoleIds[0]) : nullptr;
  if (!player) throw std::invalid_argument("no role of " + account + " is known");
  action(*player);
  host.players.SavePlayer(*player);
}

void LocalServer::Grant(const std::string& account, int32_t itemId, int32_t count) {
  WithRole(account, [=](simserver::SRolePlayer& player) { player.AddItem(itemId, count, false); });
}

void LocalServer::ConfirmPendingOrders(const std::string& account) {
  WithRole(account, [this](simserver::SRolePlayer& player) {
    // The ids are copied before the first Confirm, which is handed the same player and may change
    // the list of orders.
    std::vector<int64_t> orders;
    for (const simserver::DBPayOrder& order : simserver::PayOrders(player)) orders.push_back(order.OrderId);
    for (const int64_t order : orders) m_state->host.services.store.Confirm(player, order);
  });
}

int LocalServer::ReceivedCount(std::string_view messageName) const {
  const auto& counts = m_state->host.receivedCounts;
  const auto found = counts.find(messageName);
  // A name under which nothing has arrived gives 0, and so does a misspelled one.
  return found == counts.end() ? 0 : found->second;
}

}  // namespace emberwick::localserver
