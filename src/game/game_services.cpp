/*
 * Declares to a FeatureRegistry the shared managers, the bag's panel, five groups of push handlers
 * and the button that opens the bag. Each manager is entered with a place and, where it needs
 * them, callbacks for the steps it takes part in. Two entries reach their object through the
 * RolePlayerManager singleton, so they bring an instance getter. The volumes are applied from the
 * saved account data in a callback, not while registering.
 */
#include "game/game_services.h"

#include "engine/scene/component_registry.h"
#include "framework/core/events/event_controller.h"
#include "framework/presentation/audio/audio_manager.h"
#include "framework/presentation/save/locally_save_data.h"
#include "game/bag/package_dispatcher.h"
#include "game/bag/package_manager.h"
#include "game/bag/ui/ui_package_panel.h"
#include "game/features/feature_registry.h"
#include "game/guide/guide_dispatcher.h"
#include "game/guide/guide_manager.h"
#include "game/kit/main_screen_params.h"
#include "game/pay/pay_recharge_manager.h"
#include "game/red_dots/red_dot_manager.h"
#include "game/role/role_player_dispatcher.h"
#include "game/role/role_player_manager.h"
#include "game/unlocks/unlock_define.h"
#include "game/unlocks/unlock_manager.h"

namespace emberwick::game {
namespace {

RolePlayerManager& Hub() { return RolePlayerManager::Instance(); }

// Runs as the sound's enterGame callback, so it reads the saved data as it stands at that moment
// rather than at registration.
void ApplySavedVolumes(framework::AudioManager& audio) {
  const framework::LocalAccountData& saved = framework::LocallySaveData::Instance().Data();
  audio.SetSFXVolume(saved.SFXVolume);
  // SoundVolume is the music's level here, despite its wider name; the effects have SFXVolume.
  audio.SetMusicVolume(saved.SoundVolume);
}

}  // namespace

void RegisterServices(FeatureRegistry& registry) {
  // The red dots and the sound are started by the shell; the hub's own parts, the bag and the dispatcher, live with it.
  registry.Manager<RedDotManager>(
      {.place = Place::RedDots, .start = Start::Elsewhere, .logout = &RedDotManager::ResetAllTreeNode});
  registry.Manager<framework::AudioManager>(
      {.place = Place::Sound, .start = Start::Elsewhere, .enterGame = ApplySavedVolumes});
  // The getter spells out its reference return type because a lambda's deduced type drops the
  // reference and would stand for a copy of the hub's dispatcher.
  registry.Manager<RolePlayerDispatcher>({.place = Place::RoleDispatcher,
                                          .instance = []() -> RolePlayerDispatcher& { return Hub().Dispatcher(); },
                                          .init = &RolePlayerDispatcher::RegisterHandler,
                                          .dispose = &RolePlayerDispatcher::UnRegisterHandler});
  // The bag stays with the hub until the process ends.
  registry.Manager<PackageManager>({.place = Place::Package,
                                    .instance = []() -> PackageManager& { return Hub().PackageManager(); },
                                    .dispose = nullptr});
  // Gives a place alone, so its start, logout and update stay at the registry's defaults.
  registry.Manager<PayRechargeManager>({.place = Place::PayRecharge});
  // Reset drops the running group and the completed ones at logout. Update has to be called
  // regularly, since steps that wait for a widget are retried from there.
  registry.Manager<GuideManager>(
      {.place = Place::Guide, .logout = &GuideManager::Reset, .update = &GuideManager::Update});
  registry.Panels([](engine::ComponentRegistry& components) { components.Add<UIPackagePanel>(); });
  registry.Pushes([](PushHandlers& handlers) {
    RegisterRolePushHandlers(handlers);
    RegisterPackagePushHandlers(handlers);
    RegisterUnlockPushHandlers(handlers);
    RegisterGuidePushHandlers(handlers);
    RegisterPayPushHandlers(handlers);
  });
  // The panel is named by text here, while Panels above adds it by class: a rename has to cover
  // both.
  registry.Entry({.button = "MainPackageBtn",
                  .unlockId = UnlockDefine::PACKAGE_UNLOCK_ID,
                  .page = kMenuPackage,
                  .panel = "UIPackagePanel",
                  .redDot = "UI_PACKAGE"});
}

}  // namespace emberwick::game
