/*
 * Adds the boss dungeon's rank panel to the component registry it is given.
 */
#include "features/dungeons/boss/boss_panels.h"

#include "engine/scene/component_registry.h"
#include "features/dungeons/boss/ui/ui_rank_panel.h"

namespace emberwick::dungeons {

void RegisterBossPanels(engine::ComponentRegistry& components) { components.Add<UIRankPanel>(); }

}  // namespace emberwick::dungeons
