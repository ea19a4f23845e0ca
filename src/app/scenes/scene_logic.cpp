#include "app/scenes/scene_logic.h"

#include "app/scenes/change_map.h"
#include "app/scenes/logics/battle_scene_logic.h"
#include "app/scenes/logics/guide_battle_scene_logic.h"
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

void BaseSceneLogic::Enter(int32_t sceneId) {
  m_sceneId = sceneId;
  OnEnter();
  PlayBGM();
}

void BaseSceneLogic::PlayBGM() const {
  const config::Tables& tables = config::ConfigureManager::CfgTable();
  const auto* scene = tables.TbSceneBase().GetOrDefault(m_sceneId);
  const auto* music = scene ? tables.TbMusic().GetOrDefault(scene->BgmCfgId) : nullptr;
  if (!music) return KLog::Error("scene {0} has no music row", m_sceneId);
  framework::AudioManager::Instance().PlayMusic(music->ResourceName);
  KLog::Info("开始播放背景音乐{0}", music->ResourceName);
}

void SceneLogic::ChangeMap(ESceneLogicType sceneLogicType, int32_t sceneId) {
  if (app::ChangeMap::Running()) return KLog::Warning("ignoring a change to scene {0} during another", sceneId);
  framework::GameUnitCreater::CreateGameUnit<app::ChangeMap>()->CreateMapType(sceneLogicType, sceneId);
}

Owned<BaseSceneLogic> SceneLogic::Create(ESceneLogicType sceneType) {
  if (sceneType == ESceneLogicType::MainCity) return MakeOwned<MainCitySceneLogic>();
  if (sceneType == ESceneLogicType::CommonBattle) return MakeOwned<CommonBattleSceneLogic>();
  if (sceneType == ESceneLogicType::GuideBattle) return MakeOwned<GuideBattleSceneLogic>();
  // TODO(activities): ActivityBattleSceneLogic, a BattleSceneLogic of the activity manager's battle item
  // TODO(dungeons): DailyCopyMapBattleSceneLogic, a BattleSceneLogic that overrides ShowsResList and OnMonsterCreate
  throw std::logic_error(Format("there is no scene logic of kind {0}", sceneType));
}

void SceneLogic::Install(ESceneLogicType sceneType, Owned<BaseSceneLogic> logic) {
  SceneLogic& self = Instance();
  Owned<BaseSceneLogic>& slot = self.m_logics[sceneType];
  if (self.m_current == slot.get()) self.m_current = nullptr;
  slot = std::move(logic);
  slot->SetSceneType(sceneType);
  slot->OnInit();
}

void SceneLogic::SetSceneLogic(ESceneLogicType sceneType) {
  SceneLogic& self = Instance();
  if (!self.m_logics.contains(sceneType)) Install(sceneType, Create(sceneType));
  self.m_current = self.m_logics[sceneType].get();
}

void SceneLogic::EnterScene(ESceneLogicType sceneType, int32_t sceneId) {
  if (!config::ConfigureManager::CfgTable().TbSceneBase().GetOrDefault(sceneId)) {
    KLog::Error("scene {0} has no row; going to the city", sceneId);
    sceneType = ESceneLogicType::MainCity;
    sceneId = MAIN_CITY_SCENE_ID;
  }
  SetSceneLogic(sceneType);
  Current()->Enter(sceneId);
}

void SceneLogic::ExitScene() {
  if (Current()) Current()->OnExit();
}

void SceneLogic::AbandonScene() {
  if (app::ChangeMap* change = app::ChangeMap::Running()) change->GetNode()->Destroy();
  BaseSceneLogic* logic = std::exchange(Instance().m_current, nullptr);
  if (!logic) return;
  logic->OnAbandon();
  SceneLoader::Instance().LoadScene("MyEmpty", {});
  framework::AudioManager::Instance().PlayMusic("SFX_MainBG");
}

}  // namespace emberwick::app
