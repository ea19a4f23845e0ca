/*
 * Adds the panel types of the hero feature to the component registry in one call.
 */
#include "features/heroes/ui/hero_panels.h"

#include "engine/scene/component_registry.h"
#include "features/heroes/ui/compose/ui_hero_equip_compose_panel.h"
#include "features/heroes/ui/detail/ui_hero_main_panel.h"
#include "features/heroes/ui/growth/ui_common_hero_piece_panel.h"
#include "features/heroes/ui/growth/ui_hero_new_unlock_panel.h"
#include "features/heroes/ui/growth/ui_hero_show_property_panel.h"
#include "features/heroes/ui/growth/ui_hero_star_upgrade_panel.h"
#include "features/heroes/ui/list/ui_hero_group_panel.h"
#include "features/heroes/ui/list/ui_hero_list_panel.h"

namespace emberwick::heroes {

// The types are template arguments, so each panel's full header must be included above. A panel
// left out of this list is not registered here, even if its header is included.
void RegisterHeroPanels(engine::ComponentRegistry& registry) {
  registry.Add<UIHeroListPanel, UIHeroGroupPanel, UIHeroMainPanel, UIHeroEquipComposePanel, UICommonHeroPiecePanel,
               UIHeroNewUnlockPanel, UIHeroShowPropertyPanel, UIHeroStarUpgradePanel>();
}

}  // namespace emberwick::heroes
