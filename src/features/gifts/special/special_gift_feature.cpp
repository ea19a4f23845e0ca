#include "features/gifts/special/special_gift_feature.h"

#include "engine/scene/component_registry.h"
#include "features/gifts/special/special_gift_manager.h"
#include "features/gifts/special/ui/ui_special_gift_module_view.h"
#include "features/gifts/special/ui/ui_special_gift_panel.h"
#include "framework/core/events/event_controller.h"
#include "game/features/feature_registry.h"
#include "game/unlocks/unlock_define.h"

namespace emberwick::gifts {
namespace {

// The strip on the main screen goes first.
void End(SpecialGiftManager& gifts) {
  DropSpecialGiftModule();
  gifts.Dispose();
}

}  // namespace

void RegisterSpecialGifts(game::FeatureRegistry& registry) {
  registry.Manager<SpecialGiftManager>(
      {.place = game::Place::SpecialGift, .enterGame = &SpecialGiftManager::RequestInitData, .dispose = End});
  registry.Panels([](engine::ComponentRegistry& components) { components.Add<UISpecialGiftPanel>(); });
  registry.Pushes(RegisterSpecialGiftPushHandlers);
  // The strip is no button: the main screen only reloads it, with the other entries, whenever it refreshes. Its
  // icons open the panels.
  registry.Entry({.button = "SpecialModule",
                  .unlockId = game::UnlockDefine::SPECIAL_GIFT_UNLOCK_ID,
                  .open = [] {},
                  .hidesMainScreen = false,
                  .shows = RefreshSpecialGiftModule});
}

}  // namespace emberwick::gifts
