#include "battle/hud/heads/chest_heads.h"
#include "battle/hud/heads/hero_heads.h"
#include "battle/hud/heads/monster_head.h"
#include "battle/hud/heads/npc_heads.h"
#include "battle/hud/heads/team_unit_head.h"
#include "battle/hud/heads/tips_head.h"
#include "battle/hud/heads/ui_scene_tip_panel.h"
#include "engine/scene/component_registry.h"

namespace emberwick::battle {

void RegisterHeadComponents(engine::ComponentRegistry& registry) {
  registry.Add<HeroHead, HeroTowerHead, ShowHeroHead, TeamUnitHead, MonsterHead, MonsterHeadBoss>();
  registry.Add<NpcHead, NpcHeroUpgradeHead, NpcOfflineRewardHead>();
  registry.Add<HeroChestHead, MonsterChestHead, ObstacleHead, TipsHead, UISceneTipPanel>();
}

}  // namespace emberwick::battle
