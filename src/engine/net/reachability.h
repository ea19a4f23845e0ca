// Whether the device is on any network.
#pragma once

namespace emberwick::engine {

// Loopback counts, since the servers may run on this machine.
bool IsNetworkReachable();

}  // namespace emberwick::engine
