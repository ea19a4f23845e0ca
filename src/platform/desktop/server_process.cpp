#include "platform/desktop/server_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

#include "engine/base/files.h"
#include "engine/base/outline.h"

namespace emberwick::platform {
namespace {

constexpr int kPatienceMilliseconds = 20'000;
constexpr int kExitCannotRun = 127;

[[noreturn]] void ThrowLastError() {
  throw std::system_error(errno, std::generic_category(), "cannot start the local server");
}

}  // namespace

ServerProcess::ServerProcess(const std::filesystem::path& dataFolder) {
  const std::filesystem::path program = files::ProgramFolder() / "emberwick-server";
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) ThrowLastError();

  const pid_t game = getpid();
  m_process = fork();
  if (m_process < 0) ThrowLastError();
  if (m_process == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() == game && dup2(ends[1], STDOUT_FILENO) >= 0) {
      execl(program.c_str(), program.c_str(), "--data", dataFolder.c_str(), "--port", "0", "--router-port", "0",
            "--http-port", "0", nullptr);
    }
    _exit(kExitCannotRun);
  }
  close(ends[1]);
  m_output = ends[0];
}

ServerProcess::~ServerProcess() {
  kill(m_process, SIGTERM);
  while (waitpid(m_process, nullptr, 0) < 0 && errno == EINTR) {
  }
  close(m_output);
}

app::ServerAddress ServerProcess::WaitUntilReady() {
  std::string line;
  pollfd output{.fd = m_output, .events = POLLIN};
  for (char letter = 0; letter != '\n'; line += letter) {
    if (poll(&output, 1, kPatienceMilliseconds) != 1 || read(m_output, &letter, 1) != 1) {
      throw std::runtime_error("the local server did not start");
    }
  }
  const Outline ready = Outline::Parse(line).children.at(0);
  return {ready.Get<std::string>("host"), ready.Get<uint16_t>("port"), ready.Get<uint16_t>("router-port"),
          ready.Get<uint16_t>("http-port")};
}

}  // namespace emberwick::platform
