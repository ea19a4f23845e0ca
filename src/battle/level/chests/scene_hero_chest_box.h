// A chest that sells a hero, a tower or an upgrade for battle coins, and comes back after a while.
#pragma once

#include "battle/level/chests/scene_chest_box.h"
#include "game/kit/countdown.h"

namespace emberwick::battle {

class HeroChestHead;

class SceneHeroChestBox final : public SceneChestBox {
 public:
  void OpenChestBox() override;
  // The price on its head.
  int32_t Price() const;

 private:
  void OnStart() override;
  void OnPlayerModelLoaded() override;
  void OnDead() override;
  void OnReAlive() override;
  void OnDispose() override;

  void ShowPriceAgain();
  void UpdateNeedReward();
  // An affordable chest rattles.
  void QueueIdle(int32_t price);
  void OnSecondPassed(int32_t secondsLeft);
  void Finish();

  Handle<HeroChestHead> m_head;
  game::Countdown m_reAliveTimer;
  // Whole seconds: since its death, and from its death to its return.
  int32_t m_reAliveTotalTime = 0;
};

}  // namespace emberwick::battle
