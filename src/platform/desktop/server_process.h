// The local server, run as a child of the game.
#pragma once

#include <sys/types.h>

#include <filesystem>

#include "platform/desktop/server_address.h"

namespace emberwick::platform {

// The server listens on free ports, so several games can run at once. It ends with the game, even a killed one.
class ServerProcess {
 public:
  explicit ServerProcess(const std::filesystem::path& dataFolder);
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  // Throws when the server ends, or stays silent, in place of announcing itself.
  platform::ServerAddress WaitUntilReady();

  // Asks the server to stop and waits for it. False when it had to be killed, because it did not stop in time.
  bool Stop();

 private:
  pid_t m_process = -1;
  int m_output = -1;
};

}  // namespace emberwick::platform
