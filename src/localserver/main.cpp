// emberwick-server: the local server as a program of its own.
#include <fmt/format.h>
#include <cstdlib>

#include <csignal>
#include <cstdio>
#include <map>
#include <string>

#include "engine/base/command_line.h"
#include "engine/base/files.h"
#include "framework/core/log/klog.h"
#include "localserver/local_server.h"
#include "simserver/server_context.h"

namespace {

using namespace emberwick;

// Roughly the longest that a stop signal goes unnoticed on an idle server, since the flag is
// looked at only between two polls.
constexpr std::chrono::milliseconds kSignalCheckInterval{50};

// The type that a signal handler may write portably; the handler does nothing else, and all the
// stopping work happens in Serve.
volatile std::sig_atomic_t stopRequested = 0;

void Serve(const std::filesystem::path& contentFolder, const std::filesystem::path& ownFolder,
           const localserver::ServerSettings& settings) {
  // Installed before the content loads, so a signal during loading is remembered: the loop below
  // is then skipped and the server shuts down in the usual way.
  for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { stopRequested = 1; });
  framework::KLog::SetLogLevel(framework::Logger::kWarningLevel);
  // Declared before the server, which keeps references to it and so must be destroyed first.
  simserver::ServerContent content;
  content.Load(contentFolder);
  content.LoadOwnFiles(ownFolder);
  localserver::LocalServer server(content, Clock::Main(), settings);

  // The ports are taken from the server and not from the settings, where a port may still be 0.
  const localserver::ServerPorts& ports = server.Ports();
  fmt::print("ready host={} port={} router-port={} http-port={}\n", settings.host, ports.game, ports.router,
             ports.http);
  // When stdout is a pipe or a file it is buffered, and a program that waits for the ready line
  // would not see it without this.
  std::fflush(stdout);
  while (!stopRequested) server.Poll(kSignalCheckInterval);

  // Every change was saved before it was answered, so all that is left is to tell the players.
  server.AnnounceMaintenance();
  // One more round without patience, since the server does its work only inside Poll and is
  // destroyed right after.
  server.Poll();
}

}  // namespace

int main(int argc, char** argv) {
  localserver::ServerSettings settings{.ports = {.game = 30005, .router = 30300, .http = 8089}};
  std::filesystem::path contentFolder = files::ProgramFolder().parent_path() / "content";
  std::filesystem::path ownFolder = simserver::ServerContent::OwnFilesFolder();
  bool quickHashes = false;

  CLI::App app("The local server of Emberwick. A port of 0 takes any free one.", "emberwick-server");
  // Has to precede the add_option calls, because options take these defaults when they are
  // created; the help then shows the values that the variables hold now.
  app.option_defaults()->always_capture_default();
  app.add_option("--data", settings.dataFolder, "Folder for the accounts and roles")->required();
  app.add_option("--content", contentFolder, "Folder of the compiled content");
  app.add_option("--server-files", ownFolder, "Folder of the gift codes and notices, which only the server reads");
  app.add_option("--host", settings.host, "Address to listen on")->check(CLI::ValidIPV4);
  app.add_option("--port", settings.ports.game, "Port of the account, realm and gate servers");
  app.add_option("--router-port", settings.ports.router, "Port of the realm list");
  app.add_option("--http-port", settings.ports.http, "Port of the version file and the web pages");
  app.add_flag("--chat-commands", settings.chatCommands, "Obey #additem, #removeitem, #addcoin and #addmoney");
  app.add_flag("--quick-hashes", quickHashes, "Hash new passwords weakly; for tests only");
  std::string payOrders = "settle";
  app.add_option("--pay-orders", payOrders, "How the sandbox store answers payments")
      ->check(CLI::IsMember({"settle", "hold", "refuse"}));

  // The options are bound to variables that are filled here, so whatever is derived from them,
  // such as the password strength and the pay mode, has to come after.
  if (const auto status = ParseCommandLine(app, argc, argv)) return *status;
  if (quickHashes) settings.passwordStrength = simserver::PasswordStrength::ForTests;
  // The keys must match the IsMember list above, which lets no other word through; that is why
  // at() finds its entry. A new mode needs a place in both.
  const std::map<std::string, localserver::PayOrders> kPayOrders = {{"settle", localserver::PayOrders::Settle},
                                                                    {"hold", localserver::PayOrders::Hold},
                                                                    {"refuse", localserver::PayOrders::Refuse}};
  settings.payOrders = kPayOrders.at(payOrders);
  // The SDK services' signing keys, as the game's settings name them.
  for (auto [name, key] : {std::pair{"EMBERWICK_ORDER_KEY", &settings.sdkKeys.orderKey},
                           std::pair{"EMBERWICK_LOGIN_VERIFY_KEY", &settings.sdkKeys.loginVerifyKey}}) {
    // getenv gives null for a variable that is not set, and the key then keeps its default.
    if (const char* value = std::getenv(name)) *key = value;
  }

  // A failure to load the content or to open a port ends here as one line on stderr and status 1,
  // which leaves stdout to the ready line.
  try {
    Serve(contentFolder, ownFolder, settings);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "emberwick-server: {}\n", error.what());
    return 1;
  }
}
