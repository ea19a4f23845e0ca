// A hero as a card, and the battle slot that holds one. Their templates are `hero_card` and `hero_slot`.
#pragma once

#include <string>

#include "game/kit/hero_card_parts.h"

namespace emberwick::heroes {

// With the card's index.
using HeroCardHandler = Delegate<void(int32_t, const game::HeroPtr&)>;

// Fill it, then show it: showing listens to the hero's red dot, and hiding forgets the hero.
class HeroCardItemView : public framework::UIViewBase {
 public:
  using UIViewBase::Init;
  void Init(int32_t index, engine::Node* root, HeroCardHandler onSelect);
  void SetSelectHandler(HeroCardHandler onSelect) { m_selectHandle = std::move(onSelect); }
  // Null changes nothing.
  void SetHeroData(const game::HeroPtr& hero);
  const game::HeroPtr& Hero() const { return m_heroData; }

  int32_t ViewIndex = 0;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;

  void ShowOwned(const game::HeroData& hero);
  void ShowLocked(const game::HeroData& hero);
  void SetGrey(bool isGrey);
  void OnRedDotRefresh(const std::string& path, int32_t value);
  void StopListening();

  game::HeroStarRow m_stars;
  game::HeroPtr m_heroData;
  HeroCardHandler m_selectHandle;
  // Empty while the card does not listen.
  std::string m_redDotPath;
};

class HeroBattleCardItemView : public framework::UIViewBase {
 public:
  // `onEmpty` is told the slot's index and an id of 0.
  void Init(int32_t index, engine::Node* root, HeroCardHandler onHero, Delegate<void(int32_t, int64_t)> onEmpty = {});
  // Null shows the empty place.
  void SetHeroData(const game::HeroPtr& hero);
  void SetDark(bool isDark) { SetActive(GetObject("Dark"), isDark); }
  void ResetAnimation() { Root()->SetLocalScale(kZero); }
  void PlayAnimation(float delay);
  HeroCardItemView& HeroCardItem() const { return *m_heroCardItem; }

  int32_t Index = 0;

 private:
  void OnInit() override;
  void OnDispose() override { m_heroCardItem->Dispose(); }
  void OnCardClick(int32_t index, const game::HeroPtr& hero) { m_handler(index, hero); }

  Owned<HeroCardItemView> m_heroCardItem = MakeOwned<HeroCardItemView>();
  HeroCardHandler m_handler;
  Delegate<void(int32_t, int64_t)> m_emptyHandler;
};

}  // namespace emberwick::heroes
