/*
 * Runs start-up as a chain of small states, from the SDK step through resources, network and
 * configuration to the managers, and then hands over to the login state. A step built on InitStep
 * names its follower as the template argument and moves on with Succeed; the others call NextState
 * themselves. The shared data carries the splash screen and the machine from step to step. The
 * chain can stand still at the network step, which waits for a connection.
 */
#include "app/states/init_chain.h"

#include "app/registries.h"
#include "app/screen/screen_manager.h"
#include "app/states/game_states.h"
#include "battle/level/drops/scene_drop_item_manager.h"
#include "battle/level/drops/scene_drop_manager.h"
#include "battle/level/generators/scene_monster_random_manager.h"
#include "battle/level/sections/scene_level_section_mgr.h"
#include "battle/units/heroes/scene_fighter_hero_unit_manager.h"
#include "config/configure_manager.h"
#include "config/generated/general.h"
#include "engine/net/reachability.h"
#include "framework/core/log/klog.h"
#include "framework/core/text/filter_helper.h"
#include "framework/core/text/localization_manager.h"
#include "framework/core/text/localize_key.h"
#include "framework/core/text/string_helper.h"
#include "framework/core/time/time_task.h"
#include "framework/presentation/audio/audio_manager.h"
#include "framework/presentation/scene/coroutine_manager.h"
#include "framework/presentation/ui/ui_splash.h"
#include "framework/presentation/ui/ui_widgets.h"
#include "game/features/feature_registry.h"
#include "game/hints/launcher_hint.h"
#include "game/red_dots/red_dot_manager.h"
#include "game/role/hero_skills.h"
#include "game/role/role_player_manager.h"
#include "game/unlocks/unlock_manager.h"

namespace emberwick::app {
namespace {

using namespace framework;

// A feature's manager that starts at this point of the chain, when that feature is built.
void Boot(game::Place place) { game::Features().Run(game::Step::Boot, place); }

// Later managers rely on earlier ones.
void InitManagers() {
  // Stands ahead of the Boot calls, which go through the feature registry.
  RegisterFeatures();
  StringHelper::Init();
  game::UnlockManager::Instance().Init();
  game::RedDotManager::Instance().Init();
  ScreenManager::Instance().Init();
  game::HeroSkillConfigMgr::Instance().Init();
  game::RolePlayerManager::Instance().Init();
  // The place fixes where a feature's manager starts: this one comes after the role manager and
  // before the fighter heroes.
  Boot(game::Place::MainLevels);
  battle::SceneFighterHeroUnitManager::Instance().Init();
  battle::SceneDropItemManager::Instance().Init();
  // From here on, tapping a UIClickSound that has an asset name plays that sound as an effect.
  UIClickSound::OnClick = {&AudioManager::Instance(),
                           [](const std::string& sound) { AudioManager::Instance().PlaySFX(sound); }};
  Boot(game::Place::TreasureBox);
  battle::SceneLevelSectionConfigManager::Instance().Init();
  // Reads the keyword table, so the configuration must be loaded by now.
  FilterHelper::Instance().LoadDictionary(config::ConfigureManager::CfgTable().TbKeywords().DataList());
  battle::SceneDropManager::Instance().Init();
  battle::SceneMonsterRandomManager::Instance().Init();
  Boot(game::Place::Chat);
}

// The steps stand last to first, since each names the one that follows it.

class InitOver : public InitState {
  void Enter(InitStatesData& data) override {
    data.ShowProgress(1);
    KLog::Info("InitOver");
  }
  // The splash stays up until the login state has been asked for, and only then is it switched
  // off. The pointer is tested because the chain also runs without a splash.
  void Update(InitStatesData& data) override {
    GameStateMachine::Instance().NextState<GS_Login>();
    if (data.m_splash) data.m_splash->GetNode()->SetActive(false);
  }
};

class InitLogic : public InitStep<InitOver> {
  void Enter(InitStatesData& data) override {
    constexpr float kDelaySeconds = 0.2f;
    data.ShowProgress(0.95f);
    // The managers start from a timer and not from Enter. They all start within one call, so the
    // bar stays at 0.95 until that call is over.
    m_timeTask = TimeTaskManager::Instance().AddTask({this, &InitLogic::Run}, kDelaySeconds);
  }
  void Run() {
    InitManagers();
    // Comes after InitManagers, so the login state is not reached before the managers have
    // started.
    Succeed();
  }
  void Release(InitStatesData&) override {
    // If the step is left before the delay is over, the task must not call Run on it any more.
    TimeTaskManager::Instance().RemoveTask(m_timeTask);
    game::LauncherHintCtrl::Instance().Dispose();
  }

  Handle<TimeTask> m_timeTask;
};

// The tables are loaded before the chain starts, so this step and the one before it only move the bar.
class InitXmlConfig : public InitState {
  void Enter(InitStatesData& data) override {
    data.ShowText("ui_loading_load_scene_config");
    data.ShowProgress(0.5f);
  }
  // The bar goes from 0.5 to 0.9 here, and the next step takes it to 0.95.
  void Update(InitStatesData& data) override {
    data.ShowProgress(0.9f);
    data.m_machine->NextState<InitLogic>();
  }
};

class InitAllConfig : public InitState {
  void Enter(InitStatesData& data) override {
    data.ShowText("ui_loading_load_base_config");
    data.ShowProgress(0.1f);
  }
  void Update(InitStatesData& data) override {
    // Matches the 0.5 with which the next step begins, so the bar does not jump between them.
    data.ShowProgress(0.5f);
    data.m_machine->NextState<InitXmlConfig>();
  }
};

class InitNetWork : public InitStep<InitAllConfig> {
  void Enter(InitStatesData& data) override {
    data.ShowProgress(0.02f);
    data.ShowText("ui_loading_check_network");
    Check();
  }
  void Check() {
    // Succeed is the only way forward. Otherwise the hint opens and the chain waits until its
    // button calls Retry, which closes the hint and checks again, as often as it takes.
    if (engine::IsNetworkReachable()) return Succeed();
    game::LauncherHintCtrl::Instance().OpenUI().SetHint(
        Localize("ui_launcher_check_net"), Localize(LocalizeKey::COMMON_ID_CONFIRM), {this, &InitNetWork::Retry});
  }
  void Retry() {
    game::LauncherHintCtrl::Instance().CloseUI();
    Check();
  }
};

class InitResourceSysytem : public InitStep<InitNetWork> {
  void Enter(InitStatesData& data) override {
    // A missing splash is logged but does not stop the chain.
    if (!data.m_splash) KLog::Error("m_splash error");
    data.ShowProgress(0.03f);
    Succeed();
  }
};

class InitCheckFirstGame : public InitState {
  void Enter(InitStatesData& data) override { CoroutineManager::StartCoroutine(Run(data.m_machine)); }
  // Takes the machine itself, as the routine resumes a frame later, when Enter has already
  // returned.
  engine::Routine Run(InitStatesMachine* machine) {
    co_yield engine::wait::NextFrame();
    machine->NextState<InitResourceSysytem>();
  }
};

class InitResourceBase : public InitStep<InitCheckFirstGame> {
  void Enter(InitStatesData& data) override {
    data.ShowText("ui_loading_init_resource");
    Succeed();
  }
};

class InitCheckSDK : public InitStep<InitResourceBase> {
  void Enter(InitStatesData& data) override {
    data.ShowText("ui_loading_check_sdk");
    Succeed();
  }
};

}  // namespace

// Begins with the class defined last, and the chain then works its way up to InitOver.
void StartInitChain(InitStatesMachine& machine) { machine.NextState<InitCheckSDK>(); }

}  // namespace emberwick::app
