// Asks the router service which realm servers there are, and picks one for a login.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/task.h"
#include "engine/net/endpoint.h"

namespace emberwick::game {

class RouterAddressService {
 public:
  // Fails with ConnectTimeout when the service is down or silent, or lists no usable realm.
  static GameTask<RouterAddressService> Fetch(engine::Endpoint service);

  // The same key always gets the same realm.
  const engine::Endpoint& GetRealmAddress(std::string_view key) const;

 private:
  explicit RouterAddressService(std::vector<engine::Endpoint> realms) : m_realms(std::move(realms)) {}

  std::vector<engine::Endpoint> m_realms;
};

}  // namespace emberwick::game
