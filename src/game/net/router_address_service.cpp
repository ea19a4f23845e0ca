/*
 * Fetches a list of realm endpoints over HTTP and later picks from it by arithmetic on the key,
 * without a further request. Fetch gives out an object only if the list has an entry, and
 * GetRealmAddress relies on that.
 */
#include "game/net/router_address_service.h"

#include <nlohmann/json.hpp>
#include <numeric>

#include "engine/net/network.h"
#include "game/net/rpc_exception.h"

namespace emberwick::game {
namespace {

std::vector<engine::Endpoint> ParseRealms(const std::string& body) {
  // With exceptions turned off, bad JSON gives a discarded value; `contains` is false for that and
  // for anything but an object, so the list stays empty.
  const auto document = nlohmann::json::parse(body, nullptr, false);
  std::vector<engine::Endpoint> realms;
  if (!document.contains("Realms")) return realms;
  for (const auto& entry : document["Realms"]) {
    const auto realm = entry.is_string() ? engine::Endpoint::Parse(entry.get<std::string>()) : std::nullopt;
    if (realm) realms.push_back(*realm);
  }
  return realms;
}

}  // namespace

GameTask<RouterAddressService> RouterAddressService::Fetch(engine::Endpoint service) {
  const engine::HttpRequest request{.url = "http://" + service.ToString() + "/routers"};
  const engine::HttpResponse response = co_await engine::Network::Instance().Fetch(request);
  if (!response.Succeeded()) throw RpcException(NetError::ConnectTimeout, request.url + ": " + response.error);

  std::vector<engine::Endpoint> realms = ParseRealms(response.body);
  if (realms.empty()) throw RpcException(NetError::ConnectTimeout, request.url + " lists no realm");
  co_return RouterAddressService(std::move(realms));
}

const engine::Endpoint& RouterAddressService::GetRealmAddress(std::string_view key) const {
  // The character codes are added up and reduced to an index: "ab" gives 97 + 98 = 195, and with 4
  // realms 195 % 4 = 3, the last one. An empty key gets the first. An empty list would divide by
  // zero.
  return m_realms[std::accumulate(key.begin(), key.end(), size_t{0}) % m_realms.size()];
}

}  // namespace emberwick::game
