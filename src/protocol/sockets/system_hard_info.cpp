#include "protocol/sockets/system_hard_info.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

namespace emberwick::protocol {

std::string SystemHardInfo::m_ip;

std::string SystemHardInfo::GetClientIP() {
  if (!m_ip.empty()) return m_ip;
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return m_ip;
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
    char text[INET_ADDRSTRLEN] = {};
    const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
    if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text)) m_ip = text;
  }
  freeifaddrs(interfaces);
  return m_ip;
}

}  // namespace emberwick::protocol
