/*
 * Runs the game and its server by turns on one thread and one stepped clock. StepGameTimed is the
 * heart of it: the game runs a frame, the server is polled, the captured log is checked for
 * errors, and the frame watcher is called. Waiting is therefore counted in frames, not in real
 * time. The server is up from construction on, while the game exists only between a launch and
 * Quit; ports, keys, culture and screen size are kept here so that either side can be started
 * again with the same values.
 */
#include "drive/game_run.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <fmt/format.h>

#include "app/login/login_mgr.h"
#include "app/scenes/change_map.h"
#include "app/states/game_state.h"
#include "config/generated/payments.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/device/device.h"
#include "engine/net/http_transfer.h"
#include "engine/render/display/screen.h"
#include "engine/render/display/window.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/save/locally_save_data.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "platform/backends/channel_sdk.h"
#include "platform/sdk/platform_interface.h"
#include "simserver/pay/pay_recharge.h"
#include "simserver/save/save_records.h"
#include "simserver/server_context.h"

namespace emberwick::drive {
namespace {

// Noon UTC on Monday, 5 January 2026.
constexpr int64_t kStartMilliseconds = 1'767'614'400'000;
// Game time: 20 seconds are 1,200 frames.
constexpr double kPatienceSeconds = 20;

bool IsIn(app::GameStateEnum state) { return app::GameStateMachine::Instance().IsIn(state); }

}  // namespace

GameRun::GameRun(uint64_t seed) : m_seed(seed), m_serverContent(std::make_unique<simserver::ServerContent>()) {
  // Keys of its own for each run, never the seed's.
  std::random_device entropy;
  // Four rounds of eight hexadecimal digits make 32 characters for each key.
  for (std::string* key : {&m_sdkKeys.orderKey, &m_sdkKeys.loginVerifyKey, &m_channelPassword}) {
    for (int i = 0; i < 4; ++i) *key += fmt::format("{:08x}", entropy());
  }
  // The clock, the seed and the content come before StartServer, which hands the server this same
  // clock and the loaded content.
  Clock::Main().StartStepping(kStartMilliseconds);
  Random::Main().Seed(seed);
  m_serverContent->Load(engine::AssetCatalogue::DefaultFolder());
  m_serverContent->LoadOwnFiles(simserver::ServerContent::OwnFilesFolder());
  StartServer();
  // A blocking HTTP call of the game would otherwise wait for a server that cannot answer until it returns.
  engine::HttpTransfer::SetWaitHook([this] {
    if (m_server && !m_serverFrozen) m_server->Poll();
  });
}

GameRun::~GameRun() {
  // The hook is global and holds this object, so it must not outlive it. The members go after this
  // body in reverse order of declaration: the game first, and the server before the content it was
  // built on.
  engine::HttpTransfer::SetWaitHook({});
  for (const char* setting : {"EMBERWICK_SDK_BACKEND", "EMBERWICK_CHANNEL_USER", "EMBERWICK_CHANNEL_PASSWORD"}) {
    unsetenv(setting);
  }
  // The forced choice is static and would otherwise carry over to the next run in this process.
  platform::KPlatformInterfaceFactory::Force(std::nullopt);
}

// Also serves as a restart, since a running server is stopped first. The settings are read here,
// so a change to the pay orders or chat commands waits for the next call.
void GameRun::StartServer() {
  StopServer();
  const localserver::ServerSettings settings{
      .dataFolder = DataFolder() / "server",
      .ports = m_ports,
      .seed = m_seed,
      .passwordStrength = simserver::PasswordStrength::ForTests,
      .chatCommands = m_chatCommands,
      .payOrders = m_payOrders,
      .storeRecord =
          [this](int64_t roleId, const simserver::DBPayOrder& order, localserver::OrderStep step) {
            const config::CfgPay* row = m_serverContent->Tables.TbPay().GetOrDefault(order.PayId);
            // Rounds to whole yuan: 5.6 becomes 6. An order whose pay id has no row counts as 0,
            // and a negative amount is raised to 0 below.
            const int32_t yuan = row ? static_cast<int32_t>(std::lround(row->Money)) : 0;
            m_storeRecord.push_back({roleId, order.OrderId, order.PayId, std::max(yuan, 0), step});
          },
      .sdkKeys = m_sdkKeys};
  m_server = std::make_unique<localserver::LocalServer>(*m_serverContent, Clock::Main(), settings);
  // Read back so that the next start asks for the ports this server got; addresses already given
  // to the game then stay valid.
  m_ports = m_server->Ports();
}

void GameRun::ForceSdkBackEnd(const std::string& name) {
  // The driver's choice holds in every build; the setting only in development builds.
  const auto backEnd = platform::KPlatformInterfaceFactory::Parse(name);
  // Thrown before anything is changed, so an unknown name leaves the run as it was.
  if (!backEnd) throw Failure("expected sdk=desktop, publisher, channel, android or custom");
  platform::KPlatformInterfaceFactory::Force(backEnd);
  std::random_device entropy;
  const auto key = [&entropy] {
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
  };
  // The ports are known here even while the server is stopped, since the constructor has started
  // one before.
  const std::string web = fmt::format("http://127.0.0.1:{}", m_ports.http);
  for (const auto& [setting, value] :
       {std::pair<const char*, std::string>{"EMBERWICK_SDK_BACKEND", name},
        {"EMBERWICK_PUBLISHER_URL", web + "/api/game"},
        {"EMBERWICK_PUBLISHER_TIME_URL", web + "/time"},
        {"EMBERWICK_PUBLISHER_APP_ID", std::to_string(entropy() % 9'000'000 + 1'000'000)},
        {"EMBERWICK_PUBLISHER_APP_SECRET", key()},
        {"EMBERWICK_SIGNIN_KEY", key()},
        {"EMBERWICK_CHANNEL_PASSWORD", m_channelPassword}}) {
    setenv(setting, value.c_str(), 1);
  }
  // Drops the user that SetChannelUser may have set; the loop above has already put this run's own
  // password back.
  unsetenv("EMBERWICK_CHANNEL_USER");
  // The channel's stand-in outlives a game; the next is made from the settings of this start.
  platform::ChannelSdk::Install(nullptr);
  // Keeps m_ports, so the addresses set above still lead to the new server.
  StartServer();
}

void GameRun::SetChannelUser(const std::string& user, const std::string& password) {
  setenv("EMBERWICK_CHANNEL_USER", user.c_str(), 1);
  setenv("EMBERWICK_CHANNEL_PASSWORD", password.c_str(), 1);
}

void GameRun::StopServer() {
  // Counts from the stop of a running server only. Stopping twice must not reopen the span in
  // which CheckConsole accepts cut-off requests.
  if (m_server) m_framesSinceStop = 0;
  m_server.reset();
}

// The copy is taken while the server still runs, and then replaces whatever the folder holds after
// the orderly stop. The rename also frees the copy's name for the next kill.
void GameRun::KillServer() {
  const std::filesystem::path data = DataFolder() / "server", onDisk = DataFolder() / "server-when-killed";
  std::filesystem::copy(data, onDisk, std::filesystem::copy_options::recursive);
  StopServer();
  std::filesystem::remove_all(data);
  std::filesystem::rename(onDisk, data);
}

localserver::LocalServer& GameRun::Server() const {
  if (!m_server) throw Failure("the server is stopped");
  return *m_server;
}

app::Application& GameRun::Game() const {
  if (!m_application) throw Failure("the game is not running");
  return *m_application;
}

// The settings must be in the environment before the application is built. It needs no running
// server: the ports are remembered, so a launch against a stopped one is possible.
void GameRun::Launch() {
  Quit();
  const platform::ServerAddress address{"127.0.0.1", m_ports.game, m_ports.router, m_ports.http};
  // Where the game's SDK back-ends find the server's SDK services, and the keys that they sign with.
  const std::string services = fmt::format("http://127.0.0.1:{}", m_ports.http);
  for (const auto& [name, value] : {std::pair{"EMBERWICK_SDK_ORDER_URL", services},
                                    {"EMBERWICK_SDK_VERIFY_URL", services},
                                    {"EMBERWICK_ORDER_KEY", m_sdkKeys.orderKey},
                                    {"EMBERWICK_LOGIN_VERIFY_KEY", m_sdkKeys.loginVerifyKey}}) {
    setenv(name, value.c_str(), 1);
  }
  m_application = std::make_unique<app::Application>(app::LaunchOptions{.dataFolder = DataFolder(), .server = address});
  engine::Device::Current().SetCultureName(m_culture);
  engine::Screen::SetSize(m_width, m_height);
  // A missing text becomes a logged error, and thereby a Failure from CheckConsole at the end of
  // that frame.
  framework::LocalizationManager::Instance().KeyMissed.Add(
      {this, [](std::string_view key) { console::Error(fmt::format("there is no text \"{}\"", key)); }});
}

void GameRun::LaunchDemo(const std::string& name) {
  Quit();
  StopServer();
  m_application = std::make_unique<app::Application>(app::LaunchOptions{.dataFolder = DataFolder(), .demo = name});
  engine::Screen::SetSize(m_width, m_height);
  if (m_application->HasFailed()) {
    CheckConsole();  // With the reason that the demo gave.
    throw Failure("there is no demo " + name);
  }
  Step(2);
}

// Checks the log after the game is gone, so that errors logged while it shuts down count too. Does
// no harm when no game runs.
void GameRun::Quit() {
  m_application.reset();
  CheckConsole();
}

void GameRun::Boot() {
  Launch();
  if (!StepUntil([] { return IsIn(app::GameStateEnum::Login); }, kPatienceSeconds)) {
    throw Failure("the game did not reach the login screen");
  }
  Step(2);
}

void GameRun::PrepareRole(const std::string& account, const localserver::RolePreset& preset) {
  Server().CreateAccount(account, std::string(kPassword));
  Server().WithRole(account, [&](simserver::SRolePlayer& player) { preset.ApplyTo(player); });
}

void GameRun::LogIn(const std::string& account) {
  m_account = account;
  // As the login screen does, so that the device keeps what it notes about this account.
  framework::LocallySaveData::Instance().SetLoginData(account, std::string(kPassword));
  app::LoginMgr::Instance().Login(account, std::string(kPassword));
  // The play state alone is not enough, as the change of map may still be running.
  const auto arrived = [] { return IsIn(app::GameStateEnum::Game_Play) && !app::ChangeMap::Running(); };
  if (!StepUntil(arrived, kPatienceSeconds)) throw Failure(account + " did not get into the game");
  Step(2);
}

void GameRun::Step(int frames) {
  for (int i = 0; i < frames; ++i) StepGameTimed();
}

// The order matters: the log is checked before the watcher runs, so a frame with an unexpected
// error throws and the watcher never sees it. The clock is steady real time, unlike the stepped
// game clock.
double GameRun::StepGameTimed() {
  const auto start = std::chrono::steady_clock::now();
  Game().GetWorld().StepFrames();
  const double milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  ++m_framesSinceStop;
  if (m_server && !m_serverFrozen) m_server->Poll();
  CheckConsole();
  if (!m_noticesShown) CloseNotice();
  if (m_frameWatcher) m_frameWatcher();
  return milliseconds;
}

// Rounding keeps an inexact division from losing a frame. 0.5 seconds are 30 frames; anything
// under half a frame is none.
void GameRun::StepSeconds(double seconds) { Step(ToInt(std::round(seconds / kFrameSeconds))); }

bool GameRun::StepUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first step, so one that already holds costs no frame. With
  // 5 seconds it is tested up to 301 times around 300 steps, the last time after the final step.
  for (int frames = ToInt(std::round(seconds / kFrameSeconds)); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void GameRun::CloseNotice() {
  // There may be no panel manager yet, and the panel may not have been made; both cases are passed
  // over.
  auto* panels = framework::UIMgr::Existing();
  const framework::IUIPanel* notice = panels ? panels->FindPanel("UIAnnouncementPanel") : nullptr;
  if (notice && notice->IsShow()) panels->HidePanel("UIAnnouncementPanel");
}

// CheckConsole looks for these wordings anywhere in a line. If the network layer worded them
// differently, the errors of a server stopped on purpose would fail the run.
constexpr std::string_view kCannotConnect = "Couldn't connect to server";
constexpr std::string_view kTimedOut = "Request timeout";
constexpr std::string_view kCutOff = "Failure when receiving data from the peer";
// How soon the requests that a stopped server was still holding learn that it is gone.
constexpr int kCutOffFrames = 120;

// Records every line first and throws once at the end, so that one Failure names all unexpected
// errors of the frame and m_errors also holds the allowed ones.
void GameRun::CheckConsole() {
  std::string unexpected;
  for (auto& [channel, text] : m_console.Take()) {
    if (channel == console::Channel::Warning) std::fprintf(stderr, "warning: %s\n", text.c_str());
    m_logged.push_back(text);
    if (channel != console::Channel::Error) continue;
    const auto allows = [&text = text](const std::string& allowed) { return text.find(allowed) != text.npos; };
    // A request to a server that is down cannot connect, one to a server that has fallen silent times out, and one
    // that a server held when it stopped is cut off; the game has told the player that the server is gone.
    const bool isServerDown = (!m_server && text.find(kCannotConnect) != text.npos) ||
                              ((!m_server || m_serverFrozen) && text.find(kTimedOut) != text.npos) ||
                              (m_framesSinceStop <= kCutOffFrames && text.find(kCutOff) != text.npos);
    // Must read the text before it is moved into m_errors below. The cut-off span is 120 frames,
    // two seconds of game time, and holds even if a new server is already up.
    if (!isServerDown && std::ranges::none_of(m_allowedErrors, allows)) unexpected += "\n  " + text;
    m_errors.push_back(std::move(text));
  }
  if (!unexpected.empty()) throw Failure("the game logged an error:" + unexpected);
}

void GameRun::SetScreenSize(int width, int height) {
  m_width = width;
  m_height = height;
  // Without a game the size is only remembered, and the next launch applies it.
  if (IsLaunched()) engine::Screen::SetSize(width, height);
}

int GameRun::SaveScreenshot(const std::filesystem::path& file) {
  // Made at the first screenshot and kept for later ones, so runs that draw nothing never open it.
  if (!m_window) m_window = std::make_unique<engine::Window>(engine::WindowOptions{.offscreen = true});
  if (!SavePng(m_window->Capture(), file)) throw Failure("cannot write " + file.string());
  return m_window->DrawCalls();
}

}  // namespace emberwick::drive
