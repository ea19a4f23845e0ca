// What opening each kind of chest costs and brings, and what the cards that it offers do.
#include "battle/level/battle_panels.h"
#include "battle/level/chests/scene_chest_box.h"
#include "battle/level/chests/scene_chest_manager.h"
#include "battle/level/drops/scene_drop_manager.h"
#include "battle/level/scene_fight_manager.h"
#include "battle/units/heroes/scene_fighter_hero_unit_manager.h"
#include "battle/units/heroes/scene_hero_tower_manager.h"
#include "battle/units/monsters/scene_monster_manager.h"
#include "battle/units/team/team_unit_manager.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "game/role/hero_roster.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::battle {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;

constexpr char kNoSuchHeroTip[] = "生成英雄出错，无法找到英雄 {0}";
constexpr char kHeroNotInBattleTip[] = "生成英雄出错，英雄未出战 {0}";

void ShowHeroTip(std::string_view tip, int32_t heroId) { game::ShowTipText(Format(tip, heroId)); }

// Null, after a tip, unless the hero is in the battle group.
game::HeroPtr TowerHero(int32_t heroId) {
  game::HeroPtr hero = game::Roster().GetBattleHeroByCfg(heroId);
  if (hero && hero->IsBattle) return hero;
  // A null hero is unknown to the roster; one that is found but not in battle gets the other tip.
  ShowHeroTip(hero ? kHeroNotInBattleTip : kNoSuchHeroTip, heroId);
  return nullptr;
}

// False at the highest level.
bool RaiseLevel(HeroFighter& unit) {
  // Callers stop on false, so a unit at the highest level brings no further count or event.
  if (unit.GetLevel() >= FightHeroManager::MaxBattleLevel()) return false;
  unit.PropertyChange(EPropertyType::Level, unit.GetLevel() + 1);
  return true;
}

}  // namespace

void SceneFightManager::OnOpenChestBox(SceneChestBox* sceneChestBox) {
  switch (sceneChestBox->ChestType()) {
    case EChestType::HeroChest: return OpenHeroChest(*sceneChestBox);
    case EChestType::MonsterChest: return OpenMonsterChest(*sceneChestBox);
    case EChestType::HeroChestTower: return OpenTowerChest(*sceneChestBox);
    case EChestType::HeroChestUpgrade: return OpenUpgradeChest(*sceneChestBox);
    default: return;
  }
}

void SceneFightManager::OpenHeroChest(SceneChestBox& chest) {
  const int32_t price = SceneChestBox::HeroChestPrice();
  if (GetCoin() < price) return;
  ShowSelectPanel(EHeroSelectType::SelectHero, chest.Info()->UniqueId);
  PayAndClose(chest, price);
  // Reads the chest after Dead(), which works only because a paid chest stays with its manager.
  ReportOpened(chest);
  TellMode(game::EBattleEvent::OpenChest, chest.Info()->ConfigId);
}

void SceneFightManager::OpenMonsterChest(SceneChestBox& chest) {
  // This chest is free. Each of its groups is rolled on its own, and loot and monsters are both
  // given the chest's place.
  for (const int32_t group : chest.GetDropItems()) SceneDropManager::Instance().DropGroup(group, chest.GetPos());
  SceneMonsterManager::Instance().CreateRandomMonster(chest.GetMonsterItems(), chest.GetPos());
  ReportOpened(chest);
  chest.Dead();
  TellMode(game::EBattleEvent::OpenChest, chest.Info()->ConfigId);
}

void SceneFightManager::OpenTowerChest(SceneChestBox& chest) {
  const int32_t price = SceneChestBox::TowerChestPrice();
  // Checked before anything is shown or paid, so a refused chest stays as it is and the coins are
  // kept.
  if (!m_fightHeroManager.CanBuildTower() || GetCoin() < price) return;
  // The chest's UniqueId goes to the panel; GenerateSceneHeroTower finds a chest by such an id.
  ShowSelectPanel(EHeroSelectType::SelectHeroTower, chest.Info()->UniqueId);
  PayAndClose(chest, price);
  ReportOpened(chest);
}

void SceneFightManager::OpenUpgradeChest(SceneChestBox& chest) {
  // With two or more hero units the player chooses on the panel; with fewer, the group leader is
  // raised without asking.
  if (MainTeam() && MainTeam()->HeroUnitCount() >= 2) {
    // The chest has already compared this price with the balance.
    ShowSelectPanel(EHeroSelectType::SelectHeroTower, chest.Info()->UniqueId);
    return PayAndClose(chest, SceneChestBox::HeroChestPrice());
  }
  const game::HeroPtr leader = FightHeroManager::GroupLeader();
  const auto* unit = leader ? SceneFighterHeroUnitManager::Instance().GetUnitByCfgId(leader->CfgId) : nullptr;
  // No leader, no unit of the leader in the scene, or the highest level already reached: the chest
  // stays shut and costs nothing.
  if (!unit || unit->GetLevel() >= FightHeroManager::MaxBattleLevel()) return;
  // Priced by the level to be reached, and before the level rises: a unit at level 1 pays the
  // price of level 2, the first in the list.
  const int32_t price = GetHeroTowerUpgradeCoin(unit->GetLevel() + 1);
  if (GetCoin() < price) return;
  GenerateSceneHeroUnit(leader->CfgId);
  PayAndClose(chest, price);
  ReportOpened(chest);
}

// Only chests that come back are paid for, so the dead chest stays with its manager.
void SceneFightManager::PayAndClose(SceneChestBox& chest, int32_t price) {
  // MinusCoin stops at 0 instead of refusing, so the price has to be compared with the balance
  // beforehand.
  MinusCoin(price);
  chest.Dead();
}

void SceneFightManager::ReportOpened(const SceneChestBox& chest) {
  m_sceneLevelSectionMgr.OpenChestBox(chest.Info()->ConfigId, static_cast<int32_t>(chest.ChestType()));
}

// One card serves two ends: it adds a hero that does not yet stand in the scene, and raises one
// that does by a level.
void SceneFightManager::GenerateSceneHeroUnit(int32_t heroId) {
  const game::HeroPtr hero = m_mode ? m_mode->CardHero(heroId) : nullptr;
  if (!hero) return ShowHeroTip(kNoSuchHeroTip, heroId);

  SceneFighterHeroUnitManager& units = SceneFighterHeroUnitManager::Instance();
  if (SceneFighterHeroUnit* standing = units.GetUnitByCfgId(hero->CfgId)) {
    if (!RaiseLevel(*standing)) return;
  } else if (auto* added = units.AddNewHero(Clock::Main().NewUniqueId(), hero, hero->CfgHeroBase->Position)) {
    // Bound only when a hero is added, so raising a level does not bind OnHeroDead again.
    added->Event().AddEvent(ESceneObjectEvent::Dead, {this, &SceneFightManager::OnHeroDead});
  }
  // Counts raised levels as well as new heroes; a hero at the highest level has returned above.
  ++m_openHeroCount;
}

void SceneFightManager::GenerateSceneHeroTower(int64_t senderId, int32_t heroId) {
  // TowerHero has shown its own tip when it gives null, so the return below is silent.
  const game::HeroPtr hero = TowerHero(heroId);
  const SceneChestBox* chest = SceneChestManager::Instance().GetChest(senderId);
  if (!hero || !chest) return;
  // Read first: the last tower's event removes the tower chests.
  const Vec3 place = chest->GetPos();
  SceneFighterHeroTower* tower = SceneHeroTowerManager::Instance().AddUnit(Clock::Main().NewUniqueId(), hero);
  if (!tower) return;
  GameEventController::Instance().OnEvent(EGameEventEnum::SceneHeroTowerCreate);
  tower->SetPosition(place);
}

void SceneFightManager::UpgradeHeroTower(int64_t towerId, int32_t heroId) {
  if (!TowerHero(heroId)) return;
  SceneFighterHeroTower* tower = SceneHeroTowerManager::Instance().GetUnit(towerId);
  if (!tower || !RaiseLevel(*tower)) return;
  // The level is already the raised one: with a highest level of 3, going from 2 to 3 passes
  // false.
  tower->SetActiveHeadResource(tower->GetLevel() < FightHeroManager::MaxBattleLevel());
  GameEventController::Instance().OnEvent(EGameEventEnum::SceneHeroTowerUpgrade);
}

}  // namespace emberwick::battle
