// The game logic's entry, its start-up and its main loop.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/states/game_state.h"
#include "framework/presentation/scene/persistent_singleton.h"

namespace emberwick::game {
class ClientScene;
}  // namespace emberwick::game

namespace emberwick::app {

struct GameModule;

struct GameApp {
  static void Entrance(const std::vector<const GameModule*>& objects);
};

class MainApp : public framework::PersistentSingleton<MainApp> {
 public:
  MainApp();
  ~MainApp() override;

  // For debugging the loopback: describes a frame that holds a role record.
  void OnRecive(std::string_view data);
  const std::string& RecivedMessage() const { return m_recivedMessage; }

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;
  void OnFixedStep() override;
  void OnDestroyed() override;

  GameTask<> StartAsync();

  GameStateData m_gsData;
  Owned<game::ClientScene> m_clientScene;
  std::string m_recivedMessage;
};

}  // namespace emberwick::app
