/*
 * Prepares the slide-in at init, and on hiding ends the tab's event subscriptions and lets go of
 * its hero.
 */
#include "features/heroes/ui/detail/tabs/hero_tab_panel_view.h"
#include "framework/core/events/event_controller.h"

namespace emberwick::heroes {

void HeroTabPanelView::OnInitPre() {
  UIPanelView::OnInitPre();
  m_entry = RisingWidget(Root());
}

void HeroTabPanelView::OnHide() {
  framework::GameEventController::Instance().RemoveEventsOf(this);
  m_heroData = nullptr;
}

}  // namespace emberwick::heroes
