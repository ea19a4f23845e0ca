#include "features/gifts/special/special_gift_feature.h"

#include "engine/scene/component_registry.h"
#include "features/gifts/special/special_gift_manager.h"
#include "features/gifts/special/ui/ui_special_gift_module_view.h"
#include "features/gifts/special/ui/ui_special_gift_panel.h"
#include "game/features/feature_registry.h"
#include "game/unlocks/unlock_define.h"

namespace emberwick::gifts {

void RegisterSpecialGifts(game::FeatureRegistry& registry) {
  using game::Step;
  registry.OnStep(Step::Init, "SpecialGiftManager", [] { RoleSpecialGift().Init(); });
  registry.OnStep(Step::EnterGame, "SpecialGiftManager", [] { RoleSpecialGift().RequestInitData(); });
  registry.OnStep(Step::Logout, "SpecialGiftManager", [] { RoleSpecialGift().ClearData(); });
  registry.OnStep(Step::Dispose, "SpecialGiftManager", [] {
    DropSpecialGiftModule();
    RoleSpecialGift().Dispose();
  });
  registry.Panels([](engine::ComponentRegistry& components) { components.Add<UISpecialGiftPanel>(); });
  registry.Pushes(RegisterSpecialGiftPushHandlers);
  registry.Events<SpecialGiftEvent>();
  // The strip is no button: the main screen only reloads it, with the other entries, whenever it refreshes. Its
  // icons open the panels.
  registry.Entry({.button = "SpecialModule",
                  .unlockId = game::UnlockDefine::SPECIAL_GIFT_UNLOCK_ID,
                  .open = [] {},
                  .hidesMainScreen = false,
                  .shows = RefreshSpecialGiftModule});
}

}  // namespace emberwick::gifts
