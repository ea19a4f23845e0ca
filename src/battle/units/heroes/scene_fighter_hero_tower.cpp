/*
 * Runs a rooted fighter that looks for targets around itself in each frame and leaves the fighting
 * to HeroFighter. Battle events about coins, team size and towers all lead to UpdateNeedReward,
 * which refreshes the price on the head and picks the idle state that goes with it. Select takes
 * the coins and hands the upgrade to SceneFightManager. The event handlers are added in OnStart
 * and must be gone before the tower is torn down.
 */
#include "battle/units/heroes/scene_fighter_hero_tower.h"

#include "battle/hud/heads/hero_heads.h"
#include "battle/level/chests/scene_chest_box.h"
#include "battle/level/chests/scene_chest_manager.h"
#include "battle/level/scene_fight_manager.h"
#include "battle/units/heroes/scene_fighter_hero_unit_manager.h"
#include "battle/units/heroes/scene_hero_tower_manager.h"
#include "battle/units/states/basic_states.h"
#include "battle/units/states/fsm_component.h"
#include "engine/base/clock.h"
#include "framework/core/events/event_controller.h"

namespace emberwick::battle {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;

// The gap must be exceeded: at exactly 2 seconds an upgrade is still refused.
constexpr double kUpgradeGapSeconds = 2;

}  // namespace

void SceneFighterHeroTower::SetData(const game::HeroPtr& heroData) {
  HeroFighter::SetData(heroData);
  // The base call has to come first, since it fills the info whose asset name is extended here.
  if (heroData) Info()->AssetName += "_tower";
  // The team that built the tower stands beside it, and may select it before it has started.
  m_lastUpgradeTime = Clock::Main().GameTime();
}

void SceneFighterHeroTower::OnStart() {
  auto& events = GameEventController::Instance();
  events.AddEvent(EGameEventEnum::FightBattleCoinUpdate, {this, &SceneFighterHeroTower::RewardUpdateCoin});
  events.AddEvent(EGameEventEnum::SceneFightHeroUnitCountUpdate, {this, &SceneFighterHeroTower::OnTeamUnitCountUpdate});
  events.AddEvent(EGameEventEnum::SceneHeroTowerCreate, {this, &SceneFighterHeroTower::UpdateNeedReward});
  events.AddEvent(EGameEventEnum::SceneHeroTowerUpgrade, {this, &SceneFighterHeroTower::UpdateNeedReward});
  HeroFighter::OnStart();
}

void SceneFighterHeroTower::OnPlayerModelLoaded() {
  LoadHead("HeroTowerHead", *this, m_head, {this, &SceneFighterHeroTower::UpdateNeedReward});
  HeroFighter::OnPlayerModelLoaded();
}

void SceneFighterHeroTower::OnUpdate() {
  HeroFighter::OnUpdate();
  FindTarget();
  AttackStep();
}

// The tower's own radius bounds the search, as it cannot walk to a chest further off.
SceneActorUnit* SceneFighterHeroTower::FindErrand() {
  return SceneChestManager::Instance().GetNearChest(EChestType::MonsterChest, GetPos(), ScanRadius);
}

// The price belongs to the level to be reached: a tower at level 3 asks for that of level 4.
int32_t SceneFighterHeroTower::UpgradeCost() const {
  return SceneFightManager::Instance().GetHeroTowerUpgradeCoin(GetLevel() + 1);
}

// The checks come before any coin is taken, so a refused wish costs nothing and does not restart
// the gap. Having exactly the price is enough: 100 coins pay for a cost of 100.
void SceneFighterHeroTower::Select() {
  SceneFightManager& battle = SceneFightManager::Instance();
  const int32_t cost = UpgradeCost();
  if (GetLevel() >= SceneFighterHeroUnitManager::HeroMaxLevel() || battle.GetCoin() < cost) return;
  if (Clock::Main().GameTime() - m_lastUpgradeTime <= kUpgradeGapSeconds) return;
  battle.MinusCoin(cost);
  battle.UpgradeHeroTower(Info()->UniqueId, Info()->ConfigId);
  m_lastUpgradeTime = Clock::Main().GameTime();
}

// May run while there is no head, in which case only the state is updated. A dead tower still gets
// its price shown but keeps its state, since an idle state would take it out of death.
void SceneFighterHeroTower::UpdateNeedReward() {
  const int32_t cost = UpgradeCost();
  const int64_t coins = SceneFightManager::Instance().GetCoin();
  if (m_head) m_head->ShowPrice(cost, coins);
  if (IsDead()) return;
  if (coins >= cost) {
    Fsm().FSMNextState<ChestBoxIdleState>();
  } else {
    Fsm().FSMNextState<MainCharacterIdleState>();
  }
}

void SceneFighterHeroTower::SetActiveHeadResource(bool isActive) {
  if (m_head) m_head->SetConditionTextActive(isActive);
}

void SceneFighterHeroTower::OnHpChanged() {
  if (m_head) m_head->SetHp();
}

void SceneFighterHeroTower::OnEnergyChanged() {
  if (m_head) m_head->SetUpdateEnergy();
}

void SceneFighterHeroTower::OnLevelChanged(int32_t level) {
  if (m_head) m_head->SetLevel(level);
}

void SceneFighterHeroTower::OnDead() {
  HeroFighter::OnDead();
  SceneHeroTowerManager::Instance().UnitDel(Info()->UniqueId);
}

// Handlers go first, so that no coin event reaches a tower whose head is being destroyed.
void SceneFighterHeroTower::OnDispose() {
  GameEventController::Instance().RemoveEventsOf(this);
  HeroFighter::OnDispose();
  DestroyHead(m_head);
}

}  // namespace emberwick::battle
