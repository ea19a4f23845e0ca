/*
 * Registers the battle's six panel types with the component registry the caller hands in. It only
 * adds the types and creates no panel; a further panel type would join the same list.
 */
#include "battle/hud/hud_components.h"

#include "battle/hud/buffs/ui_fight_buff_panel.h"
#include "battle/hud/main/ui_fight_main_panel.h"
#include "battle/hud/result/ui_fight_finished_panel.h"
#include "battle/hud/selection/ui_hero_select_panel.h"
#include "battle/hud/start/ui_fight_tip_panel.h"
#include "battle/hud/start/ui_joy_stick_panel.h"

namespace emberwick::battle {

void RegisterBattlePanels(engine::ComponentRegistry& registry) {
  registry.Add<UIFightTipPanel, UIJoyStickPanel, UIFightMainPanel, UIFightBuffPanel, UIHeroSelectPanel,
               UIFightFinishedPanel>();
}

}  // namespace emberwick::battle
