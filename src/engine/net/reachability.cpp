#include "engine/net/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace emberwick::engine {

bool IsNetworkReachable() {
  ifaddrs* interfaces = nullptr;
  // Where the list is withheld, let the connection itself tell.
  if (getifaddrs(&interfaces) != 0) return true;
  const ifaddrs* up = interfaces;
  while (up && !(up->ifa_flags & IFF_UP)) up = up->ifa_next;
  const bool reachable = up != nullptr;
  freeifaddrs(interfaces);
  return reachable;
}

}  // namespace emberwick::engine
