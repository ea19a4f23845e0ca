// emberwick: the game in a window.
#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "app/application.h"
#include "app/launcher/launcher_start.h"
#include "demo/demos.h"
#include "engine/audio/audio_output.h"
#include "engine/base/command_line.h"
#include "engine/base/text.h"
#include "engine/device/device.h"
#include "engine/render/display/window.h"
#include "engine/render/texture.h"
#include "platform/desktop/server_process.h"

using namespace emberwick;

namespace {

constexpr int kSmallestSide = 180;
constexpr int kLargestSide = 8192;

// The type that a signal handler may write. It is volatile so that the frame loop reads it afresh
// on each pass.
volatile std::sig_atomic_t stopRequested = 0;

struct Arguments {
  std::filesystem::path dataFolder = engine::Device::DefaultDataFolder("emberwick");
  platform::ServerAddress server{.routerPort = 30300, .httpPort = 8089};
  engine::WindowOptions window{.title = "Emberwick"};
  std::optional<std::string> demo;
};

// Splits at the last colon: "localhost:50001" gives the host "localhost" and login port 50001. An
// empty host is rejected, because Play takes an empty host to mean that no server was named and
// starts its own.
void ReadServer(const std::string& text, platform::ServerAddress& server) {
  const size_t colon = text.rfind(':');
  const auto port = colon == text.npos ? std::nullopt : ParseNumber<uint16_t>(text.substr(colon + 1));
  if (colon == 0 || !port || *port == 0) throw CLI::ValidationError("--server", "expected HOST:PORT, not " + text);
  server.host = text.substr(0, colon);
  server.loginPort = *port;
}

void ReadSize(const std::string& text, engine::WindowOptions& window) {
  const auto sides = Split(text, 'x');
  // A side that is no number becomes 0 and then fails the check for the smallest side.
  window.width = ParseNumber<int>(sides.front()).value_or(0);
  window.height = ParseNumber<int>(sides.back()).value_or(0);
  const auto [shorter, longer] = std::minmax(window.width, window.height);
  // The limits apply to the shorter and the longer side, so portrait and landscape are treated
  // alike: 540x960 and 960x540 both pass. The count matters as well, since a lone "540" is both
  // front and back and would otherwise pass as 540x540.
  if (sides.size() != 2 || shorter < kSmallestSide || longer > kLargestSide) {
    throw CLI::ValidationError("--size", "expected WxH, such as 540x960, not " + text);
  }
}

void RunFrames(engine::World& world, engine::Window& window) {
  using Time = std::chrono::steady_clock;
  // Divided in nanoseconds, because whole milliseconds would lose too much: at 60 frames a second
  // this gives 16666666 ns, not 16 ms.
  constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / app::LauncherStart::kTargetFrameRate;
  for (auto due = Time::now(); !stopRequested && !world.IsQuitRequested() && window.PumpEvents();) {
    world.RunFrame();
    window.Present();
    // The next frame is due one interval after the last due time, so small delays do not add up.
    // With an interval of 16 ms and a frame due at 100, work done by 110 waits until 116; work
    // that lasts until 130 moves the due time to 130, and the missed frames are not made up in a
    // burst.
    due = std::max(due + kFrame, Time::now());
    std::this_thread::sleep_until(due);
  }
}

int Play(const Arguments& arguments) {
  app::LaunchOptions options{.dataFolder = arguments.dataFolder, .server = arguments.server, .desktopKeyring = true};
  options.demo = arguments.demo;
  // Declared before the window and the application, so it is destroyed after both and the game is
  // gone before its server object.
  std::optional<platform::ServerProcess> ownServer;
  if (arguments.server.host.empty() && !arguments.demo) {
    ownServer.emplace(arguments.dataFolder / "server");
    // The address is left open for now; UseServer supplies the one that WaitUntilReady returns.
    options.server.reset();
  }

  // A missing display is told before anything else. The start scene's pictures decode and the server gets ready
  // while the window and its graphics context open; the game ends before the window does.
  engine::Window::RequireDisplay(arguments.window);
  // Empty until the application exists, yet declared before it: locals are destroyed in reverse
  // order, which is what lets the application go first.
  std::optional<engine::Window> window;
  engine::Texture::DecodeFilesAhead(true);
  app::Application application(options);
  window.emplace(arguments.window);
  if (ownServer) application.UseServer(ownServer->WaitUntilReady());
  engine::AudioOutput::Instance().Open();
  RunFrames(application.GetWorld(), *window);
  return application.HasFailed() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  CLI::App app("Emberwick. Without --server it starts a local server of its own.", "emberwick");
  // The callbacks run during parsing and write into arguments through references, so it has to
  // outlive the parser.
  CLI::Option* server = app.add_option_function<std::string>(
      "--server", [&](const std::string& text) { ReadServer(text, arguments.server); }, "Account server, as HOST:PORT");
  // Both port options describe the host given with --server and are refused without it.
  app.add_option("--router-port", arguments.server.routerPort, "That host's realm list")->needs(server);
  app.add_option("--http-port", arguments.server.httpPort, "That host's version file")->needs(server);
  app.add_option("--data", arguments.dataFolder, "Folder for settings and saves")->capture_default_str();
  app.add_option_function<std::string>(
      "--size", [&](const std::string& text) { ReadSize(text, arguments.window); }, "Window size, as WxH");
  std::string demoNames;
  for (const demo::Demo& one : demo::Demos()) demoNames += fmt::format("\n  {}: {}", one.name, one.summary);
  app.add_option_function<std::string>(
         "--demo",
         [&](const std::string& name) {
           if (!demo::FindDemo(name)) throw CLI::ValidationError("--demo", "there is no demo " + name);
           arguments.demo = name;
         },
         "Opens a demo scene instead of the game, without a login or a server:" + demoNames)
      ->excludes(server);
  // A status means that the program ends here, before a window or a server has been started.
  if (const auto status = ParseCommandLine(app, argc, argv)) return *status;

  // The handler only sets the flag. RunFrames sees it before its next frame and returns, so Play
  // ends normally and its objects are destroyed in order.
  for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { stopRequested = 1; });
  // Starts as failure: an exception that leaves Play skips the assignment, and the 1 remains.
  int status = 1;
  console::Guard("emberwick", [&] { status = Play(arguments); });
  return status;
}
