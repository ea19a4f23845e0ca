// The three game states.
#pragma once

#include "app/launcher/init_state.h"
#include "app/states/game_state.h"

namespace emberwick::app {

// Runs the init chain behind the splash screen.
class GS_Init : public GameState {
 public:
  GS_Init() : GameState(GameStateEnum::Init) {}

  void Enter(GameStateData& data) override;
  void Update(GameStateData& data) override { m_machine.Update(m_data); }

 private:
  void StartInit();

  InitStatesMachine m_machine;
  InitStatesData m_data{&m_machine};
};

// Starts from no panels at all, and shows the login screen.
class GS_Login : public GameState {
 public:
  GS_Login() : GameState(GameStateEnum::Login) {}

  void Enter(GameStateData& data) override;
  void Release(GameStateData& data) override;
};

// Starts the change to the role's first scene.
class GS_Play : public GameState {
 public:
  GS_Play() : GameState(GameStateEnum::Game_Play) {}

  void Enter(GameStateData& data) override;
  void Release(GameStateData& data) override;
};

}  // namespace emberwick::app
