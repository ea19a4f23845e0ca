// What the device is known by on the network.
#pragma once

#include <string>

namespace emberwick::protocol {

struct SystemHardInfo {
  // The last IPv4 address of the device's interfaces, looked up once; "" when it has none.
  static std::string GetClientIP();

  static std::string m_ip;
};

}  // namespace emberwick::protocol
