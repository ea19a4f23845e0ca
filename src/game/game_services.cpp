#include "game/game_services.h"

#include "engine/scene/component_registry.h"
#include "framework/presentation/audio/audio_manager.h"
#include "framework/presentation/save/locally_save_data.h"
#include "game/bag/package_dispatcher.h"
#include "game/bag/package_manager.h"
#include "game/bag/ui/ui_package_panel.h"
#include "game/features/feature_registry.h"
#include "game/guide/guide_dispatcher.h"
#include "game/guide/guide_manager.h"
#include "game/kit/main_screen_params.h"
#include "game/pay/pay_events.h"
#include "game/pay/pay_recharge_manager.h"
#include "game/red_dots/red_dot_manager.h"
#include "game/role/role_player_dispatcher.h"
#include "game/role/role_player_manager.h"
#include "game/unlocks/unlock_define.h"
#include "game/unlocks/unlock_manager.h"

namespace emberwick::game {
namespace {

RolePlayerManager& Hub() { return RolePlayerManager::Instance(); }
PayRechargeManager& Pay() { return PayRechargeManager::Instance(); }

void ApplySavedVolumes() {
  const framework::LocalAccountData& saved = framework::LocallySaveData::Instance().Data();
  framework::AudioManager::Instance().SetSFXVolume(saved.SFXVolume);
  framework::AudioManager::Instance().SetMusicVolume(saved.SoundVolume);
}

}  // namespace

void RegisterServices(FeatureRegistry& registry) {
  registry.OnStep(Step::Init, "RolePlayerDispatcher", [] { Hub().Dispatcher().RegisterHandler(); });
  registry.OnStep(Step::Init, "PayRechargeManager", [] { Pay().Init(); });
  registry.OnStep(Step::Init, "GuideManager", [] { GuideManager::Instance().Init(); });
  registry.OnStep(Step::Init, "PackageManager", [] { Hub().PackageManager().Init(); });
  registry.OnStep(Step::Init, "RoleNaming", [] { Hub().TakeNameParts(); });
  registry.OnStep(Step::Update, "GuideManager", [] { GuideManager::Instance().Update(); });
  registry.OnStep(Step::EnterGame, "AudioSettings", ApplySavedVolumes);
  registry.OnStep(Step::Logout, "RedDotManager", [] { RedDotManager::Instance().ResetAllTreeNode(); });
  registry.OnStep(Step::Logout, "PayRechargeManager", [] { Pay().ClearData(); });
  registry.OnStep(Step::Logout, "GuideManager", [] { GuideManager::Instance().Reset(); });
  registry.OnStep(Step::Logout, "PackageManager", [] { Hub().PackageManager().ClearData(); });
  registry.OnStep(Step::Dispose, "RolePlayerDispatcher", [] { Hub().Dispatcher().UnRegisterHandler(); });
  registry.OnStep(Step::Dispose, "PayRechargeManager", [] { Pay().Dispose(); });
  registry.OnStep(Step::Dispose, "GuideManager", [] { GuideManager::Instance().Dispose(); });
  registry.Panels([](engine::ComponentRegistry& components) { components.Add<UIPackagePanel>(); });
  registry.Pushes([](PushHandlers& handlers) {
    RegisterRolePushHandlers(handlers);
    RegisterPackagePushHandlers(handlers);
    RegisterUnlockPushHandlers(handlers);
    RegisterGuidePushHandlers(handlers);
    RegisterPayPushHandlers(handlers);
  });
  registry.Events<PayEvent>();
  registry.Entry({.button = "MainPackageBtn",
                  .unlockId = UnlockDefine::PACKAGE_UNLOCK_ID,
                  .page = kMenuPackage,
                  .panel = "UIPackagePanel",
                  .redDot = "UI_PACKAGE"});
}

}  // namespace emberwick::game
