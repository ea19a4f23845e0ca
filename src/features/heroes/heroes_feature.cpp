/*
 * Hooks the heroes into the game through the registry: the manager with its logout handler, the
 * panels, the server pushes, the menu entry and the parameters of the main panel. The registry is
 * handed descriptions and callbacks, and no panel is opened here.
 */
#include "features/heroes/heroes_feature.h"

#include "engine/scene/component_registry.h"
#include "features/heroes/hero_dispatcher.h"
#include "features/heroes/hero_manager.h"
#include "features/heroes/ui/compose/ui_hero_equip_compose_panel.h"
#include "features/heroes/ui/detail/ui_hero_main_panel.h"
#include "features/heroes/ui/growth/ui_common_hero_piece_panel.h"
#include "features/heroes/ui/growth/ui_hero_new_unlock_panel.h"
#include "features/heroes/ui/growth/ui_hero_show_property_panel.h"
#include "features/heroes/ui/growth/ui_hero_star_upgrade_panel.h"
#include "features/heroes/ui/list/ui_hero_group_panel.h"
#include "features/heroes/ui/list/ui_hero_list_panel.h"
#include "framework/core/events/event_controller.h"
#include "game/features/feature_registry.h"
#include "game/kit/main_screen_params.h"
#include "game/kit/ui_sprite_atlas.h"

namespace emberwick::heroes {

void RegisterFeature(game::FeatureRegistry& registry) {
  using Atlas = game::UISpriteAtlas;
  // Its cards' red dots are made as it starts.
  registry.Manager<HeroManager>({.place = game::Place::Hero, .logout = &HeroManager::OnLogout});
  // Lists the panel classes of the feature; a new one has to be added here as well.
  registry.Panels([](engine::ComponentRegistry& components) {
    components.Add<UIHeroListPanel, UIHeroGroupPanel, UIHeroMainPanel, UIHeroEquipComposePanel, UICommonHeroPiecePanel,
                   UIHeroNewUnlockPanel, UIHeroShowPropertyPanel, UIHeroStarUpgradePanel>();
  });
  registry.Pushes(RegisterHeroPushHandlers);
  // The `redDot` text is the same as red_dot::kRoot, so the two must change together.
  registry.Entry({.button = "HeroCard",
                  .page = game::kMenuHeroes,
                  .panel = "UIHeroListPanel",
                  .redDot = "h_root",
                  .atlases = {Atlas::HeroCardAtlas, Atlas::CommonAtlas, "UIHeroAbilityAtlas", Atlas::HeroSelectAtlas},
                  .templates = {"UIHeroListPanel"}});
  // Makes a new parameter object on each call, so one opening does not inherit the values of
  // another.
  registry.PanelParams("UIHeroMainPanel", [] { return framework::UIParams::Create<UIHeroMainParams>(); });
}

}  // namespace emberwick::heroes
