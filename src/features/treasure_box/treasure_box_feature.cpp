/*
 * Hands the registry what the treasure box consists of: its manager, its panel component, its push
 * handler and its menu entry.
 */
#include "features/treasure_box/treasure_box_feature.h"

#include "engine/scene/component_registry.h"
#include "features/treasure_box/active_treasure_box_manager.h"
#include "features/treasure_box/ui/ui_active_treasure_box_panel.h"
#include "framework/core/events/event_controller.h"
#include "game/features/feature_registry.h"
#include "game/kit/main_screen_params.h"
#include "game/kit/ui_sprite_atlas.h"
#include "game/unlocks/unlock_define.h"

namespace emberwick::treasure_box {

void RegisterFeature(game::FeatureRegistry& registry) {
  // The enter-game step asks for the state, so that InitData can set the red dots before the page
  // is first opened.
  registry.Manager<ActiveTreasureBoxManager>({.place = game::Place::TreasureBox,
                                              .start = game::Start::AtBoot,
                                              .enterGame = &ActiveTreasureBoxManager::RequestInit});
  registry.Panels([](engine::ComponentRegistry& components) { components.Add<UIActiveTreasureBoxPanel>(); });
  registry.Pushes(RegisterTreasureBoxPushHandlers);
  // The panel is named by the string that UIActiveTreasureBoxPanel passes to its base, and the dot
  // by the manager's constant; keep each pair equal.
  registry.Entry({.button = "ChestBtn",
                  .unlockId = game::UnlockDefine::TREASUREBOX_UNLOCK_ID,
                  .page = game::kMenuTreasureBox,
                  .panel = "UIActiveTreasureBoxPanel",
                  .redDot = ActiveTreasureBoxManager::kRedDot,
                  .atlases = {game::UISpriteAtlas::TreasureBoxAtlas}});
}

}  // namespace emberwick::treasure_box
