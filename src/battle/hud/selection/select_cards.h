// The cards of a choice made during a battle.
#pragma once

#include "config/generated/scenes.h"
#include "framework/presentation/effects/ui_effect_slot.h"
#include "game/kit/hero_card_parts.h"

namespace emberwick::battle {

class SelectCardView : public framework::UIViewBase {
 public:
  // A hero's config id, or a buff's id.
  int32_t Id() const { return m_id; }

  Delegate<void(int32_t)> OnSelectCard;

 protected:
  void OnInit() override;

  int32_t m_id = 0;
};

class HeroSelectCardView : public SelectCardView {
 public:
  void SetHeroData(const game::HeroData& hero);
  void SetRecommend(bool enable);

 private:
  void OnInit() override;
  void OnHide() override { SetRecommend(false); }
  void OnDispose() override { m_particleSystem.Remove(); }
  // What picking the hero would bring: a new member, or the next level.
  void ShowFieldState(const game::HeroData& hero);

  game::HeroStarRow m_stars;
  framework::UIEffectSlot m_particleSystem;
};

class OtherSelectCardView : public SelectCardView {
 public:
  void SetBuffData(const config::CfgBuff& buff);
};

}  // namespace emberwick::battle
