// One run of the game, from the start scene to the teardown. Whoever holds it runs the frames.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/asset_catalogue.h"
#include "engine/scene/world.h"
#include "platform/desktop/server_address.h"

namespace emberwick::app {

struct LaunchOptions {
  std::filesystem::path dataFolder;
  std::filesystem::path contentFolder = engine::AssetCatalogue::DefaultFolder();
  // Where the servers are; overrides the launcher's own settings.
  std::optional<platform::ServerAddress> server;
  // Passwords go to the desktop's keyring when one runs; otherwise, and in tests, they are sealed in the data folder.
  bool desktopKeyring = false;
  // The demo to open in place of the launcher, with no login and no server; see demo/demos.h.
  std::optional<std::string> demo;
};

class Application {
 public:
  // Loads the start scene. When it cannot, the run has failed and asks to quit.
  explicit Application(const LaunchOptions& options);
  // Saves, and leaves nothing behind: another run can follow in the same process.
  ~Application();

  // Points the launcher at these servers, as LaunchOptions::server does; before the first frame, so that a server that
  // is still starting can be waited for while the start scene loads.
  void UseServer(const platform::ServerAddress& server);

  // Ends the run over something that the game cannot start without.
  static void Fail(std::string_view reason);

  engine::World& GetWorld() { return *m_world; }
  bool HasFailed() const;

 private:
  void Start(const LaunchOptions& options);

  std::unique_ptr<engine::World> m_world;
};

}  // namespace emberwick::app
