// The real game and the real local server in one thread, on the stepped clock. Journeys and tests play through this.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/base/console.h"
#include "engine/base/files.h"
#include "localserver/local_server.h"
#include "localserver/pay_orders.h"
#include "localserver/role_preset.h"

namespace emberwick::engine {
class Window;
}  // namespace emberwick::engine

namespace emberwick::drive {

// Something did not go as the script or the test said.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An order that the server's sandbox store placed or settled, and what it adds to its role's recharge total.
struct OrderNote {
  int64_t roleId = 0;
  int64_t orderId = 0;
  int32_t payId = 0;
  int32_t yuan = 0;
  localserver::OrderStep step = localserver::OrderStep::Placed;
};

class GameRun : public Object {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;
  static constexpr std::string_view kPassword = "lantern1";

  // Starts the server; the game waits for Launch.
  explicit GameRun(uint64_t seed = 1);
  ~GameRun() override;

  // Starts the game, or quits it and starts it again on the same data. No frame has run afterwards.
  void Launch();
  void Quit();
  // Launches, and steps to the login screen.
  void Boot();
  // Opens a demo scene in place of the game: no launcher, no login, no server.
  void LaunchDemo(const std::string& name);
  // Makes the account with kPassword, and its role.
  void PrepareRole(const std::string& account, const localserver::RolePreset& preset);
  // From the login screen until the first scene stands.
  void LogIn(const std::string& account);

  // The game runs this SDK back-end, with fresh keys that game and server share, and the server starts again.
  void ForceSdkBackEnd(const std::string& name);
  // Who signs in at the channel's stand-in, until the next ForceSdkBackEnd: by default its one user, with a password
  // of this run.
  void SetChannelUser(const std::string& user, const std::string& password);
  // The server keeps its data and its ports.
  void StopServer();
  // As if its process were killed: what it would write on its way out is not written.
  void KillServer();
  void StartServer();
  localserver::LocalServer& Server() const;
  // What the sandbox store has done with orders, oldest first, whatever became of the server since.
  const std::vector<OrderNote>& StoreRecord() const { return m_storeRecord; }
  // A frozen server accepts connections and answers nothing.
  void SetServerFrozen(bool frozen) { m_serverFrozen = frozen; }
  // The passwords last sent with the publisher's form, by account name, as the player remembers them.
  std::map<std::string, std::string> publisherPasswords;

  // Throws Failure after a frame that logged an error which nobody allowed, or in which a text was missing.
  void Step(int frames = 1);
  // Steps one frame as Step does, and returns the milliseconds of the game's own part of it. The server's turn is left
  // out, as the game runs its server in a process of its own.
  double StepGameTimed();
  // Runs after each frame that Step runs.
  void AfterEachFrame(std::function<void()> watcher) { m_frameWatcher = std::move(watcher); }
  void StepSeconds(double seconds);
  // False when it has not come true within that much game time.
  bool StepUntil(const std::function<bool()>& condition, double seconds);
  // Errors that contain this text are expected from now on.
  void AllowError(std::string text) { m_allowedErrors.push_back(std::move(text)); }
  // Every error so far.
  const std::vector<std::string>& Errors() const { return m_errors; }
  // Every line of the log, of game and server alike.
  const std::vector<std::string>& Logged() const { return m_logged; }
  // The SDK services' signing keys of this run, which the server and the game's settings share.
  const localserver::SdkKeys& SdkKeys() const { return m_sdkKeys; }

  void SetScreenSize(int width, int height);
  // The device's language, from the next launch on: "en-US", "zh-CN".
  void SetCulture(std::string culture) { m_culture = std::move(culture); }
  // How the server's sandbox store answers payments from its next start on.
  void SetPayOrders(localserver::PayOrders orders) { m_payOrders = orders; }
  // Whether the server obeys the game-master commands of chat lines, from its next start on.
  void SetChatCommands(bool obeys) { m_chatCommands = obeys; }
  // Whether announcements stay up. Journeys that are not about them close each one as soon as it shows, as a player
  // would, so that it covers nothing that they tap.
  void SetNoticesShown(bool shown) { m_noticesShown = shown; }
  // Draws the current frame. Returns how many draw calls that took.
  int SaveScreenshot(const std::filesystem::path& file);

  bool IsLaunched() const { return m_application != nullptr; }
  app::Application& Game() const;
  // The account that logged in last.
  const std::string& Account() const { return m_account; }
  const std::filesystem::path& DataFolder() const { return m_folder.Path(); }
  uint64_t Seed() const { return m_seed; }

 private:
  void CheckConsole();
  void CloseNotice();

  uint64_t m_seed;
  files::TemporaryFolder m_folder;
  console::Capture m_console;
  std::vector<std::string> m_allowedErrors;
  std::vector<std::string> m_errors;
  std::vector<std::string> m_logged;
  localserver::SdkKeys m_sdkKeys;
  std::string m_channelPassword;
  std::string m_culture = "en-US";
  localserver::PayOrders m_payOrders = localserver::PayOrders::Settle;
  bool m_chatCommands = false;
  std::string m_account;
  int m_width = 540;
  int m_height = 960;

  std::unique_ptr<simserver::ServerContent> m_serverContent;
  std::unique_ptr<localserver::LocalServer> m_server;
  localserver::ServerPorts m_ports;
  std::vector<OrderNote> m_storeRecord;
  bool m_serverFrozen = false;
  // Frames stepped since a running server was stopped.
  int m_framesSinceStop = 1'000'000;
  bool m_noticesShown = false;
  std::function<void()> m_frameWatcher;
  std::unique_ptr<engine::Window> m_window;
  std::unique_ptr<app::Application> m_application;
};

}  // namespace emberwick::drive
