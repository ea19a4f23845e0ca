// Draws the hero and tower cards that chests offer.
#pragma once

#include "game/role/hero_data.h"

namespace emberwick::battle {

class FightHeroManager {
 public:
  // The highest level that a hero unit or a tower reaches within a battle.
  static int32_t MaxBattleLevel();
  // The first hero of the battle group in use, or null.
  static game::HeroPtr GroupLeader();

  // The battle's group.
  void BattleInit(game::HeroList heroes) { m_battleHeroList = std::move(heroes); }
  void BattleEnd() { m_battleHeroList.clear(); }

  // Battle heroes who are not on the field yet or can still rise, in random order.
  game::HeroList GenerateHero() const;
  // The same, without the leader and those who stand as towers.
  game::HeroList GenerateHeroTower() const;
  int32_t GetBattleHeroCount() const { return static_cast<int32_t>(m_battleHeroList.size()); }
  // One battle hero always stays on foot.
  bool CanBuildTower() const;

 private:
  game::HeroList EligibleHeroes() const;

  game::HeroList m_battleHeroList;
};

}  // namespace emberwick::battle
