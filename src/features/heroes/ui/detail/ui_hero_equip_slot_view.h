// What a hero wears, as a strip of four buttons.
#pragma once

#include <vector>

#include "framework/presentation/ui/ui_view_base.h"
#include "game/red_dots/red_dot_binder.h"
#include "game/role/hero_data.h"

namespace emberwick::heroes {

class UIEquipSlotView : public framework::UIViewBase {
 public:
  void SetEquipItem(const game::EquipSlot& slot);

  int32_t PartId = 0;
};

// The root's children are the parts, from 1. Give it its hero before each showing.
class UIHeroEquipSlotView : public framework::UIViewBase {
 public:
  void SetHeroInfo(game::HeroPtr hero) { m_heroData = std::move(hero); }
  void ClearRedDotListener() { m_redDots.Clear(); }

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;

  void OnEquipSlotUpdate(int32_t partId);
  void OnEquipSlotClick(int32_t partId);

  std::vector<Owned<UIEquipSlotView>> m_equipSlotViews;
  game::HeroPtr m_heroData;
  game::RedDotBinder m_redDots;
};

}  // namespace emberwick::heroes
