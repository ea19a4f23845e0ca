/*
 * Keeps one logic object per kind of scene and sends entering, leaving and abandoning to the
 * current one. A request creates a ChangeMap unit that is handed the mode and the scene id;
 * EnterScene later picks the kind by whether there is a mode. The map owns the logics and
 * m_current only points into it, so the two must change together.
 */
#include "app/scenes/scene_logic.h"

#include "app/scenes/change_map.h"
#include "app/scenes/logics/battle_scene_logic.h"
#include "app/scenes/logics/main_city_scene_logic.h"
#include "app/scenes/scene_loader.h"
#include "config/configure_manager.h"
#include "config/generated/general.h"
#include "config/generated/scenes.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/audio/audio_manager.h"
#include "framework/presentation/scene/game_unit_creater.h"

namespace emberwick::app {

using framework::KLog;

namespace {

class ShellGate final : public game::SceneGate {
  void EnterBattle(std::shared_ptr<game::BattleMode> mode, int32_t sceneId) override {
    // A null mode means the city further on, so letting it through would give the battle's scene
    // id to the city's logic.
    if (!mode) return KLog::Error("scene {0} was asked for as a battle without a mode", sceneId);
    SceneLogic::ChangeMap(std::move(mode), sceneId);
  }
  void EnterCity() override { SceneLogic::EnterMainCity(); }
};

}  // namespace

void BaseSceneLogic::Enter(int32_t sceneId, std::shared_ptr<game::BattleMode> mode) {
  m_sceneId = sceneId;
  m_mode = std::move(mode);
  // The id and the mode are stored first because OnEnter reads them; TeamSceneLogic, for one,
  // looks up its row by the id.
  OnEnter();
  PlayBGM();
}

void BaseSceneLogic::Exit() {
  OnExit();
  // Let go only after OnExit, which may still need the mode.
  m_mode = nullptr;
}

void BaseSceneLogic::Abandon() {
  OnAbandon();
  m_mode = nullptr;
}

void BaseSceneLogic::PlayBGM() const {
  const config::Tables& tables = config::ConfigureManager::CfgTable();
  const auto* scene = tables.TbSceneBase().GetOrDefault(m_sceneId);
  const auto* music = scene ? tables.TbMusic().GetOrDefault(scene->BgmCfgId) : nullptr;
  // A missing scene row ends here too, since it leaves the music null.
  if (!music) return KLog::Error("scene {0} has no music row", m_sceneId);
  framework::AudioManager::Instance().PlayMusic(music->ResourceName);
  KLog::Info("开始播放背景音乐{0}", music->ResourceName);
}

void SceneLogic::ChangeMap(std::shared_ptr<game::BattleMode> mode, int32_t sceneId) {
  if (app::ChangeMap::Running()) return KLog::Warning("ignoring a change to scene {0} during another", sceneId);
  framework::GameUnitCreater::CreateGameUnit<app::ChangeMap>()->CreateMapType(std::move(mode), sceneId);
}

game::SceneGate& SceneLogic::Gate() {
  static ShellGate gate;
  return gate;
}

Owned<BaseSceneLogic> SceneLogic::Create(ESceneLogicType sceneType) {
  if (sceneType == ESceneLogicType::MainCity) return MakeOwned<MainCitySceneLogic>();
  if (sceneType == ESceneLogicType::Battle) return MakeOwned<BattleSceneLogic>();
  throw std::logic_error(Format("there is no scene logic of kind {0}", sceneType));
}

void SceneLogic::Install(ESceneLogicType sceneType, Owned<BaseSceneLogic> logic) {
  SceneLogic& self = Instance();
  Owned<BaseSceneLogic>& slot = self.m_logics[sceneType];
  // Must come before the assignment, which destroys the old logic and would leave m_current
  // dangling. Replacing the current logic therefore leaves none until SetSceneLogic runs again.
  if (self.m_current == slot.get()) self.m_current = nullptr;
  slot = std::move(logic);
  // Set ahead of OnInit, so that OnInit can already ask for the type.
  slot->SetSceneType(sceneType);
  slot->OnInit();
}

void SceneLogic::SetSceneLogic(ESceneLogicType sceneType) {
  SceneLogic& self = Instance();
  // The default logic is made on first use; one that was installed earlier is kept.
  if (!self.m_logics.contains(sceneType)) Install(sceneType, Create(sceneType));
  self.m_current = self.m_logics[sceneType].get();
}

void SceneLogic::EnterScene(std::shared_ptr<game::BattleMode> mode, int32_t sceneId) {
  if (!config::ConfigureManager::CfgTable().TbSceneBase().GetOrDefault(sceneId)) {
    KLog::Error("scene {0} has no row; going to the city", sceneId);
    // The mode goes along with the id, or the battle logic would be chosen for the city's scene.
    mode = nullptr;
    sceneId = MAIN_CITY_SCENE_ID;
  }
  SetSceneLogic(mode ? ESceneLogicType::Battle : ESceneLogicType::MainCity);
  Current()->Enter(sceneId, std::move(mode));
}

void SceneLogic::ExitScene() {
  if (Current()) Current()->Exit();
}

void SceneLogic::AbandonScene() {
  if (app::ChangeMap* change = app::ChangeMap::Running()) change->GetNode()->Destroy();
  // Cleared before the logic is abandoned, so a second call finds nothing to do and returns early.
  BaseSceneLogic* logic = std::exchange(Instance().m_current, nullptr);
  if (!logic) return;
  logic->Abandon();
  SceneLoader::Instance().LoadScene("MyEmpty", {});
  framework::AudioManager::Instance().PlayMusic("SFX_MainBG");
}

}  // namespace emberwick::app
