/*
 * Gives the gifts feature its passport tab: it makes the page, points it at a passport and asks
 * the manager whether that passport is open.
 */
#include "features/gifts/gift_pages.h"
#include "features/gifts/passport/passport_achievement_mgr.h"
#include "features/gifts/passport/ui/ui_passport_panel.h"

namespace emberwick::gifts {

Owned<framework::UIPanelView> MakePassportPage() { return MakeOwned<UIPassportPanelView>(); }

void SetPassportPageId(framework::UIPanelView& page, int32_t passportId) {
  // A page of another type is left as it is.
  if (auto* passport = dynamic_cast<UIPassportPanelView*>(&page)) passport->SetPassportId(passportId);
}

bool IsPassportOpen(int32_t passportId) {
  const PasssportAchievementData* passport = PassportAchievementMgr::Instance().GetPassportData(passportId);
  return passport && passport->IsOpen();
}

}  // namespace emberwick::gifts
