#include "features/gifts/gift_pages.h"

namespace emberwick::gifts {

Owned<framework::UIPanelView> MakeCherishGiftPage() {
  // TODO(gifts): the cherish gifts' page, a UICherishGiftPanelView.
  return nullptr;
}

}  // namespace emberwick::gifts
