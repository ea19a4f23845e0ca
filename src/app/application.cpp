#include "app/application.h"

#include "app/launcher/loader_info.h"
#include "app/registries.h"
#include "demo/demos.h"
#include "engine/device/device.h"
#include "engine/scene/template.h"
#include "framework/core/singleton.h"
#include "game/role/role_player_manager.h"
#include "platform/publisher/lumi.h"

namespace emberwick::app {
namespace {

constexpr std::string_view kStartScene = "Launcher";
// Without these a player would face a screen that never changes.
constexpr std::string_view kVitalTemplates[] = {kStartScene, "LoaderHint"};

// A service whose presence marks the run as failed.
struct StartupFailure : Object {};

}  // namespace

Application::Application(const LaunchOptions& options) : m_world(std::make_unique<engine::World>()) {
  try {
    Start(options);
  } catch (const std::exception& error) {
    Fail(error.what());
  }
}

Application::~Application() {
  m_world->Quit();
  // The role hub ends its managers in its own order while the screens and scenes that they talk to still stand.
  if (game::RolePlayerManager* hub = game::RolePlayerManager::Existing()) {
    console::Guard("the role hub's end", [hub] { hub->Dispose(); });
  }
  m_world->DestroyAllNodes();
  FreeRetired();
  // The managers go while there is still a world for their destructors to talk to, and again in case its end woke one.
  framework::TearDownSingletons();
  m_world.reset();
  framework::TearDownSingletons();
  engine::Device::Close();
}

void Application::Start(const LaunchOptions& options) {
  engine::Device::Open(options.dataFolder,
                       options.desktopKeyring ? engine::DesktopKeyring::Connect(options.dataFolder) : nullptr);
  RegisterGameClasses(*m_world);
  platform::publisher::Lumi::Instance().Init();

  engine::AssetCatalogue& assets = m_world->Assets();
  if (!assets.Open(options.contentFolder)) {
    throw std::runtime_error("there is no compiled content in " + options.contentFolder.string());
  }
  if (options.demo) {
    const demo::Demo* chosen = demo::FindDemo(*options.demo);
    if (!chosen) throw std::runtime_error("there is no demo " + *options.demo);
    return chosen->open(*m_world);
  }
  for (const std::string_view address : kVitalTemplates) assets.Require<engine::Template>(address);
  m_world->LoadScene(*assets.Require<engine::Template>(kStartScene));

  if (options.server) UseServer(*options.server);
}

void Application::UseServer(const platform::ServerAddress& server) {
  LoaderInfo& info = LoaderInfo::Current();
  info.m_loginIp = info.m_publicVersionHost = info.m_lanVersionHost = server.host;
  info.m_loginPort = server.loginPort;
  info.m_routerPort = server.routerPort;
  info.m_versionPort = server.httpPort;
}

void Application::Fail(std::string_view reason) {
  console::Error("the game cannot start: " + std::string(reason));
  engine::World& world = engine::World::Current();
  world.Service<StartupFailure>();
  world.RequestQuit();
}

bool Application::HasFailed() const { return m_world->FindService<StartupFailure>() != nullptr; }

}  // namespace emberwick::app
