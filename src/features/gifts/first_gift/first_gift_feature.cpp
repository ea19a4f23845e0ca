/*
 * Plugs the first gift into the game: manager steps, panel, pushes and the main-screen button.
 * Start subscribes to FirstGiftUpdate under the manager's address, and End removes that
 * subscription before the manager is disposed of. ButtonShows is the one rule for the button's
 * visibility, used both by the registered entry and by the update event, so the two can't
 * disagree.
 */
#include "features/gifts/first_gift/first_gift_feature.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "features/gifts/first_gift/first_gift_manager.h"
#include "features/gifts/first_gift/ui/ui_first_gift_panel.h"
#include "framework/core/events/event_controller.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/features/feature_registry.h"
#include "game/kit/ui_sprite_atlas.h"
#include "game/unlocks/unlock_define.h"
#include "game/unlocks/unlock_manager.h"

namespace emberwick::gifts {

using framework::EGameEventEnum;
using framework::GameEventController;
namespace {

constexpr char kButton[] = "FirstGiftBtn";
constexpr int32_t kUnlock = game::UnlockDefine::FIRST_GIFT_UNLOCK_ID;

bool ButtonShows() { return !game::UnlockManager::Instance().IsLock(kUnlock, false) && RoleFirstGift().HaveAnyGift(); }

// The main screen asks whenever it refreshes; a new offer, or none, tells it at once.
void OnFirstGiftUpdate() {
  const framework::IUIPanel* screen = framework::UIMgr::Instance().FindPanel("UIMainPanel");
  // The screen may not exist yet, or may lack the button. Nothing is lost then, as the entry's
  // shows callback applies the same rule.
  engine::Node* button = screen ? screen->GetGameObject()->FindByName(kButton) : nullptr;
  if (button) button->SetActive(ButtonShows());
}

void OpenPanel() {
  framework::UIMgr::Instance().ShowPanel<UIFirstGiftPanel>();
  // Opening the panel counts as the day's click, which puts the red dot out.
  RoleFirstGift().UpdateFirstClickTime();
}

// The manager tells the main screen of each new offer.
void Start(FirstGiftManager& manager) {
  manager.Init();
  GameEventController& events = GameEventController::Instance();
  // Earlier subscriptions under this key go first, so running Start twice still leaves one handler
  // and one button update for each event.
  events.RemoveEventsOf(&manager);
  events.AddEvent(EGameEventEnum::FirstGiftUpdate, {&manager, [] { OnFirstGiftUpdate(); }});
}

void End(FirstGiftManager& manager) {
  // The controller may already be gone at shutdown, so it is asked for without being created.
  if (auto* events = GameEventController::Existing()) events->RemoveEventsOf(&manager);
  manager.Dispose();
}

}  // namespace

void RegisterFirstGifts(game::FeatureRegistry& registry) {
  // The offer is requested on entering the game. Until the answer comes the manager holds no gift,
  // and ButtonShows is false.
  registry.Manager<FirstGiftManager>({.place = game::Place::FirstGift,
                                      .init = Start,
                                      .enterGame = &FirstGiftManager::RequestGetFirstGift,
                                      .dispose = End});
  registry.Panels([](engine::ComponentRegistry& components) { components.Add<UIFirstGiftPanel>(); });
  registry.Pushes(RegisterFirstGiftPushHandlers);
  registry.Entry({.button = kButton,
                  .unlockId = kUnlock,
                  .open = OpenPanel,
                  .redDot = FirstGiftManager::kRedDot,
                  .dotNode = "Reddot",
                  .shows = ButtonShows,
                  .effect = "Effect_UI_BaoxiangGlow01",
                  // Its chest, its frames, the rewards' icons and the hero's skills.
                  .atlases = {"UIGiftAtlas", "kit", game::UISpriteAtlas::ItemAtlas, game::UISpriteAtlas::SkillAtlas}});
}

}  // namespace emberwick::gifts
