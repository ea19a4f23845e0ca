// The top level of the running game: initialising, logging in, playing.
#pragma once

#include "framework/core/fsm_machine.h"
#include "framework/core/singleton.h"

namespace emberwick::app {

// Only Game_Play, Init and Login have states.
enum class GameStateEnum {
  Game_Play,
  Logo,
  Init,
  LoginServerList,
  Login,
  AutoLogin,
  AutoSelectRole,
  SDKLogin,
  Recent_Server,
  Choice_Server,
  Create_Role,
  Choice_Role,
};

struct GameStateData {};

class GameState : public framework::IState<GameStateData> {
 public:
  explicit GameState(GameStateEnum state) : m_state(state) {}

  virtual void OnResume() {}
  virtual void OnPause() {}
  bool KindOf(GameStateEnum state) const { return m_state == state; }

 private:
  GameStateEnum m_state;
};

class GameStateMachine : public framework::Singleton<GameStateMachine>,
                         public framework::FSMMachine<GameStateData, GameState> {
 public:
  bool IsIn(GameStateEnum state) const { return GetState() && GetState()->KindOf(state); }
};

}  // namespace emberwick::app
