// Where the game's servers are: the account server, the router and the web host, all on one host.
#pragma once

#include <cstdint>
#include <string>

namespace emberwick::platform {

struct ServerAddress {
  std::string host;
  uint16_t loginPort = 0;
  uint16_t routerPort = 0;
  uint16_t httpPort = 0;
};

}  // namespace emberwick::platform
