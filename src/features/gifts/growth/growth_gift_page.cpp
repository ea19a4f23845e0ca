/*
 * Builds the growth-gift panel and hands it over as a plain UIPanelView.
 */
#include "features/gifts/gift_pages.h"
#include "features/gifts/growth/ui/ui_growth_gift_panel_view.h"

namespace emberwick::gifts {

Owned<framework::UIPanelView> MakeGrowthGiftPage() { return MakeOwned<UIGrowthGiftPanelView>(); }

}  // namespace emberwick::gifts
