// A hero set up as a turret: it stays where it was built, and is upgraded for battle coins.
#pragma once

#include "battle/units/heroes/hero_fighter.h"

namespace emberwick::battle {

class HeroTowerHead;

class SceneFighterHeroTower final : public HeroFighter {
 public:
  combat::FighterKind Kind() const override { return combat::FighterKind::Tower; }
  // The model is the hero's, with "_tower" appended.
  void SetData(const game::HeroPtr& heroData) override;
  void SetMoveSpeed(float speed) override { HeroFighter::SetMoveSpeed(0); }
  float GetMoveSpeedP() const override { return 0; }

  // The player's wish for an upgrade. It needs the coins, a level to go to and some rest since the last one.
  void Select();
  // Shows the price of the next level, and whether it can be paid.
  void UpdateNeedReward();
  void SetActiveHeadResource(bool isActive);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDispose() override;
  void OnDead() override;
  void OnPlayerModelLoaded() override;

  SceneFighterObject& Anchor() override { return *this; }
  SceneActorUnit* FindErrand() override;
  void OnHpChanged() override;
  void OnEnergyChanged() override;
  void OnLevelChanged(int32_t level) override;

  void RewardUpdateCoin(int64_t) { UpdateNeedReward(); }
  void OnTeamUnitCountUpdate(int32_t) { UpdateNeedReward(); }
  int32_t UpgradeCost() const;

  Handle<HeroTowerHead> m_head;
  double m_lastUpgradeTime = 0;
};

}  // namespace emberwick::battle
