/*
 * Supplies a battle mode's defaults: the role's battle heroes, asked of the roster at each call,
 * and the hero card guide group.
 */
#include "game/battle_mode/battle_mode.h"

#include "game/guide/guide_manager.h"
#include "game/role/hero_roster.h"

namespace emberwick::game {

HeroList BattleMode::Heroes() const { return Roster().GetBattleHeroList(); }

HeroPtr BattleMode::CardHero(int32_t cfgId) const { return Roster().GetBattleHeroByCfg(cfgId); }

int32_t BattleMode::HeroCardGuideGroup() const { return GuideManager::kHeroCardGroup; }

}  // namespace emberwick::game
