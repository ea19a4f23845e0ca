/*
 * Builds the month-card panel and hands it over as a plain UIPanelView.
 */
#include "features/gifts/gift_pages.h"
#include "features/gifts/month_card/ui/ui_month_card_panel_view.h"

namespace emberwick::gifts {

Owned<framework::UIPanelView> MakeMonthCardPage() { return MakeOwned<UIMonthCardPanelView>(); }

}  // namespace emberwick::gifts
