#include "features/gifts/gift_pages.h"

namespace emberwick::gifts {

Owned<framework::UIPanelView> MakePassportPage() {
  // TODO(passport): the passport's page, a UIPassportPanelView.
  return nullptr;
}

void SetPassportPageId(framework::UIPanelView& page, int32_t passportId) {
  // TODO(passport): UIPassportPanelView::SetPassportId.
  (void)page;
  (void)passportId;
}

bool IsPassportOpen(int32_t passportId) {
  // TODO(passport): PassportAchievementMgr::GetPassportData(passportId) exists and IsOpen.
  (void)passportId;
  return false;
}

}  // namespace emberwick::gifts
