/*
 * Hooks the gift codes into the game: manager, panel component, push handler and button. The
 * button belongs to UIRolePanel and opens the panel, whose submit goes to the manager; the
 * server's answer returns through the push handler registered here.
 */
#include "features/gift_codes/gift_codes_feature.h"

#include "engine/scene/component_registry.h"
#include "features/gift_codes/gift_code_manager.h"
#include "features/gift_codes/ui/ui_gift_code_panel.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/features/feature_registry.h"

namespace emberwick::gift_codes {

void RegisterFeature(game::FeatureRegistry& registry) {
  registry.Manager<GiftCodeManager>({.place = game::Place::GiftCode});
  registry.Panels([](engine::ComponentRegistry& components) { components.Add<UIGiftCodePanel>(); });
  registry.Pushes(RegisterGiftCodePushHandlers);
  registry.Entry({.screen = "UIRolePanel", .button = "GiftCodeBtn", .open = [] {
                    framework::UIMgr::Instance().ShowPanel<UIGiftCodePanel>();
                  }});
}

}  // namespace emberwick::gift_codes
