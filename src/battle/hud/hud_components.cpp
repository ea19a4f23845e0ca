#include "battle/hud/hud_components.h"

#include "battle/hud/start/ui_joy_stick_panel.h"

namespace emberwick::battle {

void RegisterBattlePanels(engine::ComponentRegistry& registry) { registry.Add<UIJoyStickPanel>(); }

}  // namespace emberwick::battle
