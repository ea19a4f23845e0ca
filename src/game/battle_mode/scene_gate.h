// The shell's way between the city and the battles, for the features that start a battle or end one.
#pragma once

#include <cstdint>
#include <memory>

namespace emberwick::game {

class BattleMode;

class SceneGate {
 public:
  virtual ~SceneGate() = default;

  // Changes to the scene and fights `mode` in it. While one change runs, another is logged and ignored.
  virtual void EnterBattle(std::shared_ptr<BattleMode> mode, int32_t sceneId) = 0;
  virtual void EnterCity() = 0;
};

// Through the gate that the shell lends as it starts. Without one they throw std::logic_error.
void EnterBattle(std::shared_ptr<BattleMode> mode, int32_t sceneId);
void EnterCity();
void LendSceneGate(SceneGate* gate);

}  // namespace emberwick::game
