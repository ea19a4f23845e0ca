#include "features/gifts/gift_pages.h"

namespace emberwick::gifts {

Owned<framework::UIPanelView> MakeMonthCardPage() {
  // TODO(gifts): the month card's page, a UIMonthCardPanelView.
  return nullptr;
}

}  // namespace emberwick::gifts
