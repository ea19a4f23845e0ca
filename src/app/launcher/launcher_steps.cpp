/*
 * Carries the launcher from localisation through the UI root to the hot-fix step, which goes
 * either to the version check or straight to the hand-over, where the game logic's entry is looked
 * up by name and called. Steps that wait on a coroutine finish by calling Succeed, and the machine
 * moves on in their next Update. A step that never succeeds stays current.
 */
#include "app/launcher/launcher_steps.h"

#include "app/application.h"
#include "app/launcher/game_modules.h"
#include "app/launcher/loader_info.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/camera/camera_mgr.h"
#include "framework/presentation/resources/resource_mgr.h"
#include "framework/presentation/scene/coroutine_manager.h"
#include "framework/presentation/scene/game_unit_creater.h"
#include "framework/presentation/text/device_localization.h"
#include "game/net/web_services.h"

namespace emberwick::app {

using framework::CoroutineManager;
using framework::LocalizationManager;

void InitLocalization::Enter(InitStatesData&) { CoroutineManager::StartCoroutine(Run()); }

engine::Routine InitLocalization::Run() {
  co_yield engine::wait::FixedStep();
  Load();
}

// The callback, not the end of the await, is the sign of success. It is added before the reload so
// that it cannot be missed, and if m_loaded is still false afterwards the run fails.
GameTask<> InitLocalization::Load() {
  const Delegate<> onLoaded{this, &InitLocalization::OnLoadLanguageComplate};
  LocalizationManager::Instance().LoadLanguageComplate.Add(onLoaded);
  co_await framework::ReloadLocalization();
  LocalizationManager::Instance().LoadLanguageComplate.Remove(onLoaded);
  if (!m_loaded) Application::Fail("the localisation table \"LocalizationConfig\" is missing or empty");
}

void InitLocalization::OnLoadLanguageComplate() {
  m_loaded = true;
  Succeed();
}

void InitUIRoot::Enter(InitStatesData& data) { CoroutineManager::StartCoroutine(Run(&data)); }

// The pointer is used again after the yield, so the data must outlive the routine; LauncherStart
// holds it as a member. OpenSplash comes before ShowText, which needs the handle it sets.
engine::Routine InitUIRoot::Run(InitStatesData* data) {
  data->OpenSplash();
  co_yield engine::wait::FixedStep();
  data->ShowText("ui_launcher_init_component");
  framework::CameraMgr::Instance().InitCamera();
  Succeed();
}

void InitHotFixed::Enter(InitStatesData& data) { data.ShowText("ui_launcher_init_extends"); }

void InitHotFixed::Update(InitStatesData& data) {
  if (LoaderInfo::Current().ServerIP == EServerIp::NeiWang) {
    data.m_machine->NextState<InitLoaderFinished>();
  } else {
    data.m_machine->NextState<InitCheckVersion>();
  }
}

void InitRes::Enter(InitStatesData&) { UpdateCatalogues(); }

GameTask<> InitRes::UpdateCatalogues() {
  framework::ResourceMgr& resources = framework::ResourceMgr::Instance();
  const std::vector<std::string> outdated = co_await resources.CheckUpdate();
  // With nothing outdated the block is skipped, which also keeps the percentage from dividing by
  // zero. If 3 of 4 files are updated, it logs 75 and returns without Succeed, so the step does
  // not move on.
  if (!outdated.empty()) {
    console::Error("存在更新文件");
    const std::vector<std::string> updated = co_await resources.Update(outdated);
    console::Log(fmt::format("更新进度:{0} ", 100 * updated.size() / outdated.size()));
    if (updated.size() < outdated.size()) co_return;
    console::Log("更新完成了!!");
  }
  Succeed();
}

void InitLoaderFinished::Update(InitStatesData&) {
  // The flag is set only after the entry has been called, so a failed lookup below leaves it false
  // and the next update searches again.
  if (m_handedOver) return;
  const GameModule* module = GameModules::Current().Find("GameLogic");
  if (!module) return console::Error("Not Found Assembly GameLogic");
  framework::GameUnitCreater::Init(module->components);

  const auto* entries = module->classes.Find("GameApp");
  if (!entries) return console::Error("Main logic Class 'GameApp' missing.");
  const GameModule::Entry* entrance = entries->Find("Entrance");
  if (!entrance) return console::Error("Main logic entry method 'Entrance' missing.");

  // The notice address is set before the entry runs, so the game logic can already read it there.
  game::WebServices::Current().noticeUrl = LoaderInfo::Current().NoticeURL();
  (*entrance)({module});
  m_handedOver = true;
}

void InitLoaderFinished::Release(InitStatesData&) { console::Error("HotFixed Release"); }

}  // namespace emberwick::app
