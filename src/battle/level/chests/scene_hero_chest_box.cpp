/*
 * Keeps a chest's shown price and idle state in step with the battle coins, and brings the chest
 * back after its death. Four game events and the loading of the head lead to UpdateNeedReward,
 * which works out the price by chest type, shows it and queues an idle state. Death hides the
 * price and starts a countdown that ends in Finish, which shows the price again and calls ReAlive.
 */
#include "battle/level/chests/scene_hero_chest_box.h"

#include "battle/hud/heads/chest_heads.h"
#include "battle/level/scene_fight_manager.h"
#include "battle/units/heroes/scene_fighter_hero_unit.h"
#include "battle/units/states/basic_states.h"
#include "battle/units/states/fsm_component.h"
#include "battle/units/team/team_unit_manager.h"
#include "framework/core/text/string_helper.h"

namespace emberwick::battle {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;

// Asks for the level after that of the first hero in the list: with that hero at level 4, the coin
// for level 5. Without a team or heroes there is no price.
int32_t UpgradePrice() {
  const MainTeamUnit* team = MainTeam();
  if (!team || team->HeroList().empty()) return BattleEconomy::kNoPrice;
  return SceneFightManager::Instance().GetHeroTowerUpgradeCoin(team->HeroList().front()->GetLevel() + 1);
}

}  // namespace

void SceneHeroChestBox::OnStart() {
  SceneChestBox::OnStart();
  GameEventController& events = GameEventController::Instance();
  events.AddEvent(EGameEventEnum::FightBattleCoinUpdate, {this, [this](int64_t) { UpdateNeedReward(); }});
  events.AddEvent(EGameEventEnum::SceneFightHeroUnitCountUpdate, {this, [this](int32_t) { UpdateNeedReward(); }});
  events.AddEvent(EGameEventEnum::SceneHeroTowerUpgrade, {this, &SceneHeroChestBox::UpdateNeedReward});
  events.AddEvent(EGameEventEnum::SceneHeroTowerCreate, {this, &SceneHeroChestBox::UpdateNeedReward});
}

void SceneHeroChestBox::OnPlayerModelLoaded() {
  LoadHead("HeroChestHead", *this, m_head, {this, &SceneHeroChestBox::ShowPriceAgain});
}

void SceneHeroChestBox::ShowPriceAgain() {
  if (!m_head) return;
  m_head->SetConditionTextActive(true);
  m_head->SetTimeTextActive(false);
  UpdateNeedReward();
}

int32_t SceneHeroChestBox::Price() const {
  switch (ChestType()) {
    case EChestType::HeroChest: return HeroChestPrice();
    case EChestType::HeroChestTower: return TowerChestPrice();
    case EChestType::HeroChestUpgrade: return UpgradePrice();
    default: return BattleEconomy::kNoPrice;
  }
}

void SceneHeroChestBox::UpdateNeedReward() {
  if (IsDispose()) return;
  const int32_t price = Price();
  if (m_head) m_head->ShowPrice(price, SceneFightManager::Instance().GetCoin());
  // A dead chest still has its price refreshed, but a coin change must not queue an idle state
  // over its death.
  if (!IsDead()) QueueIdle(price);
}

void SceneHeroChestBox::QueueIdle(int32_t price) {
  // Coins equal to the price are enough: 100 coins against a price of 100 lead to
  // ChestBoxIdleState.
  if (SceneFightManager::Instance().GetCoin() < price) {
    Fsm().FSMNextState<MainCharacterIdleState>();
  } else {
    Fsm().FSMNextState<ChestBoxIdleState>();
  }
}

void SceneHeroChestBox::OpenChestBox() {
  if (!IsDead()) SceneChestBox::OpenChestBox();
}

// Raises no Dead event, so that its generator does not replace it.
void SceneHeroChestBox::OnDead() {
  constexpr int32_t kMilliseconds = 1000;
  PlayDeadEffect();
  m_reAliveTimer.Stop();
  // Rounds up to whole seconds: 1500 gives (1500 + 999) / 1000 = 2, while 0 gives 0 and starts no
  // timer.
  m_reAliveTotalTime = m_chestCfg ? (m_chestCfg->Revive.ReviveValue + kMilliseconds - 1) / kMilliseconds : 0;
  if (m_reAliveTotalTime > 0) {
    m_reAliveTimer.Start(m_reAliveTotalTime, {this, &SceneHeroChestBox::OnSecondPassed},
                         {this, &SceneHeroChestBox::Finish});
  }
  if (m_head) m_head->SetConditionTextActive(false);
  Fsm().RequestDead();
}

void SceneHeroChestBox::OnSecondPassed(int32_t secondsLeft) {
  constexpr int32_t kSecondsWithoutCountdown = 5;
  // With a total of 30 the time first shows at 24 seconds left, since 30 - 25 is still 5. A total
  // of 5 or less never shows it.
  if (m_reAliveTotalTime - secondsLeft <= kSecondsWithoutCountdown || !m_head) return;
  m_head->SetTimeTextActive(true);
  m_head->SetTimeText(framework::StringHelper::ShowShortTimeDes(secondsLeft));
}

void SceneHeroChestBox::Finish() {
  ShowPriceAgain();
  ReAlive();
}

void SceneHeroChestBox::OnReAlive() {
  PlayEffectAt("Effect_Obj_Get_Newhero01", GetPos());
  GameEventController::Instance().OnEvent(EGameEventEnum::SceneChestBoxReborn, this);
  QueueIdle(HeroChestPrice());
}

void SceneHeroChestBox::OnDispose() {
  // Unsubscribes first, so that no event reaches the chest while its head and timer are taken
  // down.
  GameEventController::Instance().RemoveEventsOf(this);
  DestroyHead(m_head);
  m_reAliveTimer.Stop();
  SceneChestBox::OnDispose();
}

}  // namespace emberwick::battle
