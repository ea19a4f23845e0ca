/*
 * Draws random cards from the battle's heroes, leaving out those whose unit has reached the top
 * battle level. The hero draw and the tower draw share that filter, and the tower draw also drops
 * the leader and heroes who already stand as towers. Either draw can come back empty.
 */
#include "battle/level/cards/fight_hero_manager.h"

#include "battle/units/heroes/scene_fighter_hero_unit_manager.h"
#include "battle/units/heroes/scene_hero_tower_manager.h"
#include "config/configure_manager.h"
#include "config/constant_ids.h"
#include "config/generated/constants.h"
#include "engine/base/random.h"
#include "game/role/hero_roster.h"

namespace emberwick::battle {
namespace {

int32_t RequiredConstant(int32_t id) { return config::ConfigureManager::CfgTable().TbConstDefine().Get(id).ValueInt; }

game::HeroList Draw(game::HeroList candidates) {
  Random::Main().Shuffle(candidates);
  const int32_t maxCards = std::max(RequiredConstant(config::constant::kHeroCardsPerDraw), 0);
  // The size check keeps resize from padding a short list with null heroes.
  if (std::ssize(candidates) > maxCards) candidates.resize(maxCards);
  return candidates;
}

}  // namespace

int32_t FightHeroManager::MaxBattleLevel() { return RequiredConstant(config::constant::kMaxBattleLevel); }

game::HeroPtr FightHeroManager::GroupLeader() { return game::Roster().GroupLeader(); }

bool FightHeroManager::CanBuildTower() const {
  // With three battle heroes, one tower standing allows another, as 1 + 1 < 3, but two do not.
  return SceneHeroTowerManager::Instance().GetCount() + 1 < GetBattleHeroCount();
}

game::HeroList FightHeroManager::EligibleHeroes() const {
  game::HeroList eligible = m_battleHeroList;
  std::erase_if(eligible, [](const game::HeroPtr& hero) {
    const auto* unit = SceneFighterHeroUnitManager::Instance().GetUnitByCfgId(hero->CfgId);
    // A hero with no unit on the field stays eligible.
    return unit && unit->GetLevel() >= MaxBattleLevel();
  });
  return eligible;
}

game::HeroList FightHeroManager::GenerateHero() const { return Draw(EligibleHeroes()); }

game::HeroList FightHeroManager::GenerateHeroTower() const {
  game::HeroList candidates = EligibleHeroes();
  std::erase_if(candidates, [leader = GroupLeader()](const game::HeroPtr& hero) {
    return hero == leader || SceneHeroTowerManager::Instance().ContainsTowerId(hero->CfgId);
  });
  return Draw(std::move(candidates));
}

}  // namespace emberwick::battle
