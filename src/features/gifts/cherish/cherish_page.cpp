/*
 * Makes the cherish page as a new view that the caller owns.
 */
#include "features/gifts/cherish/ui/ui_cherish_gift_panel.h"
#include "features/gifts/gift_pages.h"

namespace emberwick::gifts {

Owned<framework::UIPanelView> MakeCherishGiftPage() { return MakeOwned<UICherishGiftPanelView>(); }

}  // namespace emberwick::gifts
