#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "app/application.h"
#include "bench/benchmarks.h"
#include "drive/widgets.h"
#include "engine/base/files.h"
#include "engine/render/display/window.h"
#include "engine/render/texture.h"
#include "platform/desktop/server_process.h"

namespace emberwick::bench {
namespace {

// How long ago this process started, so that loading the program counts too.
double MillisecondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string line;
  std::getline(stat, line);
  // The fields after the name, which ends with the last parenthesis; the start time is the 22nd field of the line.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  for (int i = 3; i <= 22 && fields >> field; ++i) {
  }
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double started = std::stod(field) * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK));
  return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6 - started;
}

// Shown, uncovered and standing where it stood the frame before: a tap would take.
bool LoginIsUsable(std::optional<Vec2>& lastPoint) {
  engine::Node* button = drive::FindWidget("UILoginPanel/LoginBtn");
  const auto before = std::exchange(lastPoint, button ? drive::ReachablePoint(*button) : std::nullopt);
  return lastPoint && before && glm::distance(*lastPoint, *before) < 0.1f;
}

}  // namespace

// As a player starts the game, on the real clock, from the start of the process: its own server, a graphics context,
// and every frame drawn, until the login button would take a tap.
void MeasureStartUp() {
  const double loading = MillisecondsSinceProcessStart();
  const files::TemporaryFolder data;
  const Stopwatch stopwatch;
  platform::ServerProcess server(data.Path() / "server");
  // In the order that the game takes.
  engine::Window::RequireDisplay({.offscreen = true});
  std::optional<engine::Window> window;
  engine::Texture::DecodeFilesAhead(true);
  app::Application game({.dataFolder = data.Path()});
  window.emplace(engine::WindowOptions{.offscreen = true});
  game.UseServer(server.WaitUntilReady());
  for (std::optional<Vec2> button; !LoginIsUsable(button);) {
    constexpr double kGiveUpMilliseconds = 60'000;
    if (stopwatch.Milliseconds() > kGiveUpMilliseconds) throw std::runtime_error("the login screen did not come");
    game.GetWorld().RunFrame();
    window->Present();
  }
  Report("start_to_login_ms", loading + stopwatch.Milliseconds());
}

}  // namespace emberwick::bench
