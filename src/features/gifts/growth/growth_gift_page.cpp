#include "features/gifts/gift_pages.h"

namespace emberwick::gifts {

Owned<framework::UIPanelView> MakeGrowthGiftPage() {
  // TODO(gifts): the growth gifts' page, a UIGrowthGiftPanelView.
  return nullptr;
}

}  // namespace emberwick::gifts
