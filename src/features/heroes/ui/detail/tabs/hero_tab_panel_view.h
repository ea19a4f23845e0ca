// The base of the hero screen's tabs.
#pragma once

#include "features/heroes/ui/hero_screen_parts.h"
#include "framework/presentation/ui/ui_panel_view.h"

namespace emberwick::heroes {

// A tab is given its hero, then shown. Hiding it forgets the hero and ends its subscriptions.
class HeroTabPanelView : public framework::UIPanelView {
 public:
  void SetData(game::HeroPtr hero) { m_heroData = std::move(hero); }

 protected:
  void OnInitPre() override;
  void OnHide() override;
  void OnDispose() final { OnHide(); }
  engine::Tween PlayEntry() const { return m_entry.Play(50, 0.2f); }

  game::HeroPtr m_heroData;

 private:
  RisingWidget m_entry;
};

}  // namespace emberwick::heroes
