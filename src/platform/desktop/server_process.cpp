#include "platform/desktop/server_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/outline.h"
#include "framework/core/log/klog.h"

namespace emberwick::platform {
namespace {

constexpr int kPatienceMilliseconds = 20'000;
constexpr auto kStopPatience = std::chrono::seconds(10);
constexpr auto kStopCheckInterval = std::chrono::milliseconds(10);
constexpr int kExitCannotRun = 127;

[[noreturn]] void ThrowError(int error) {
  throw std::system_error(error, std::generic_category(), "cannot start the local server");
}

// Runs in the child between fork and exec, so it calls only what is safe there.
[[noreturn]] void BecomeServer(const std::filesystem::path& program, const std::filesystem::path& dataFolder,
                               pid_t game, int output, const sigset_t& gameMask) {
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  for (int signal = 1; signal < NSIG; ++signal) sigaction(signal, &standard, nullptr);
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // A stop signal that came in the meantime was held back, and acts now, in the default way.
  sigprocmask(SIG_SETMASK, &gameMask, nullptr);
  if (getppid() == game && dup2(output, STDOUT_FILENO) >= 0) {
    execl(program.c_str(), program.c_str(), "--data", dataFolder.c_str(), "--port", "0", "--router-port", "0",
          "--http-port", "0", nullptr);
  }
  _exit(kExitCannotRun);
}

}  // namespace

ServerProcess::ServerProcess(const std::filesystem::path& dataFolder) {
  const std::filesystem::path program = files::ProgramFolder() / "emberwick-server";
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) ThrowError(errno);

  // Until it runs the server, the child is a copy of the game, with the game's signal handlers: a stop signal that
  // reached it then would be taken by them and lost, and the game would wait for a server that was never told.
  sigset_t everything;
  sigset_t gameMask;
  sigfillset(&everything);
  pthread_sigmask(SIG_SETMASK, &everything, &gameMask);
  const pid_t game = getpid();
  m_process = fork();
  if (m_process == 0) BecomeServer(program, dataFolder, game, ends[1], gameMask);
  const int forkError = errno;
  pthread_sigmask(SIG_SETMASK, &gameMask, nullptr);
  close(ends[1]);
  if (m_process < 0) {
    close(ends[0]);
    ThrowError(forkError);
  }
  m_output = ends[0];
}

ServerProcess::~ServerProcess() {
  Stop();
  close(m_output);
}

bool ServerProcess::Stop() {
  if (m_process <= 0) return true;
  const pid_t process = std::exchange(m_process, -1);
  kill(process, SIGTERM);
  for (const auto deadline = std::chrono::steady_clock::now() + kStopPatience;
       std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(kStopCheckInterval)) {
    const pid_t ended = waitpid(process, nullptr, WNOHANG);
    if (ended == process || (ended < 0 && errno != EINTR)) return true;
  }
  // Every change was on disk before it was answered, so ending it the hard way loses nothing that was confirmed.
  framework::KLog::Warning("the local server did not stop when asked, so it was killed");
  kill(process, SIGKILL);
  while (waitpid(process, nullptr, 0) < 0 && errno == EINTR) {
  }
  return false;
}

platform::ServerAddress ServerProcess::WaitUntilReady() {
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
