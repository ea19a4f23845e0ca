// What happens when the game enters and leaves each kind of scene, and the way to start a scene change.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "framework/core/singleton.h"
#include "game/battle_mode/scene_gate.h"

namespace emberwick::game {
class BattleMode;
}  // namespace emberwick::game

namespace emberwick::app {

// A battle is whatever its mode makes of it.
enum class ESceneLogicType { None = -1, MainCity, Battle };

// One object serves every scene of its kind. A change calls the old logic's OnExit, then the new one's OnEnter before
// its scene loads, and CreateMainTeamUnit, CreateMainCamera, OnRealEnter and CreateUI after.
class BaseSceneLogic : public Object {
 public:
  virtual void OnInit() {}
  virtual void OnDispose() {}
  virtual void OnRealEnter() {}
  virtual void OnEnter() {}
  virtual void OnExit() {}
  // In place of OnExit at a logout: clears the scene, and tells nobody.
  virtual void OnAbandon() {}
  virtual void CreateMainTeamUnit() {}
  virtual void CreateMainCamera() {}
  virtual void CreateUI() {}

  void Enter(int32_t sceneId, std::shared_ptr<game::BattleMode> mode);
  // OnExit or OnAbandon, after which the logic lets its mode go.
  void Exit();
  void Abandon();
  void PlayBGM() const;

  ESceneLogicType SceneType() const { return m_sceneType; }
  void SetSceneType(ESceneLogicType type) { m_sceneType = type; }
  // A key of TbSceneBase.
  int32_t SceneId() const { return m_sceneId; }
  // The scene template to load, which OnEnter picks.
  const std::string& SceneName() const { return m_sceneName; }
  // What the battle being entered or fought is; null in the city.
  game::BattleMode* Mode() const { return m_mode.get(); }

 protected:
  void SetSceneName(std::string name) { m_sceneName = std::move(name); }
  const std::shared_ptr<game::BattleMode>& SharedMode() const { return m_mode; }

 private:
  ESceneLogicType m_sceneType = ESceneLogicType::None;
  int32_t m_sceneId = 0;
  std::string m_sceneName;
  std::shared_ptr<game::BattleMode> m_mode;
};

class SceneLogic : public framework::Singleton<SceneLogic> {
 public:
  static constexpr int32_t MAIN_CITY_SCENE_ID = 1;

  // To a battle that `mode` makes of the scene, or to the city without one. While one change runs, another is logged
  // and ignored.
  static void ChangeMap(std::shared_ptr<game::BattleMode> mode, int32_t sceneId);
  static void EnterMainCity() { ChangeMap(nullptr, MAIN_CITY_SCENE_ID); }
  // The features' way to the scenes, which the shell lends them as it starts.
  static game::SceneGate& Gate();

  // The logic of the scene being entered or shown; null before the first.
  static BaseSceneLogic* Current() { return Instance().m_current; }
  // Makes `logic` the one that serves its kind from now on.
  static void Install(ESceneLogicType sceneType, Owned<BaseSceneLogic> logic);
  static void SetSceneLogic(ESceneLogicType sceneType);
  // A scene without a row leads to the city.
  static void EnterScene(std::shared_ptr<game::BattleMode> mode, int32_t sceneId);
  static void ExitScene();
  // For a logout: gives up the scene and any change in progress, and leaves an empty scene.
  static void AbandonScene();

 private:
  static Owned<BaseSceneLogic> Create(ESceneLogicType sceneType);

  BaseSceneLogic* m_current = nullptr;
  std::map<ESceneLogicType, Owned<BaseSceneLogic>> m_logics;
};

}  // namespace emberwick::app
