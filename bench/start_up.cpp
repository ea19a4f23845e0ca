#include "app/application.h"
#include "bench/benchmarks.h"
#include "drive/widgets.h"
#include "engine/base/files.h"
#include "engine/render/display/window.h"
#include "platform/desktop/server_process.h"

namespace emberwick::bench {

// As the game starts, on the real clock: its own server, a graphics context, and every frame drawn.
void MeasureStartUp() {
  const files::TemporaryFolder data;
  const Stopwatch stopwatch;
  platform::ServerProcess server(data.Path() / "server");
  engine::Window window({.offscreen = true});
  app::Application game({.dataFolder = data.Path(), .server = server.WaitUntilReady()});
  while (!drive::FindWidget("UILoginPanel/LoginBtn")) {
    constexpr double kGiveUpMilliseconds = 60'000;
    if (stopwatch.Milliseconds() > kGiveUpMilliseconds) throw std::runtime_error("the login screen did not come");
    game.GetWorld().RunFrame();
    window.Present();
  }
  Report("start_to_login_ms", stopwatch.Milliseconds());
}

}  // namespace emberwick::bench
