// The pages of the daily-activities window's tabs, one function for each: the window binds a page to an instance of
// its template the first time its tab is chosen, shows it while its tab is, and disposes of it with itself. A page is
// a UIPanelView made without arguments that refreshes itself when shown. Null while a tab has none: it then shows
// nothing.
#pragma once

#include <cstdint>

#include "engine/base/object.h"
#include "framework/presentation/ui/ui_panel_view.h"

namespace emberwick::gifts {

// The tabs of the window, in the order of its tab buttons.
inline constexpr int32_t kCherishGiftTab = 0;
inline constexpr int32_t kMonthCardTab = 1;
inline constexpr int32_t kGrowthGiftTab = 2;
inline constexpr int32_t kPassportTab = 3;
// Passes the range test and has no page.
inline constexpr int32_t kLastTab = 4;

// The passport of the window's passport tab.
inline constexpr int32_t kHostPassportId = 1001;

// Template "UICherishGiftPanel".
Owned<framework::UIPanelView> MakeCherishGiftPage();
// Template "MonthCardPanel".
Owned<framework::UIPanelView> MakeMonthCardPage();
// Template "UIGrowthGiftPanel".
Owned<framework::UIPanelView> MakeGrowthGiftPage();
// Template "UIPassportPanel".
Owned<framework::UIPanelView> MakePassportPage();
// Called on the passport page before each showing.
void SetPassportPageId(framework::UIPanelView& page, int32_t passportId);
// Whether that passport has a record and is open: its tab shows only then.
bool IsPassportOpen(int32_t passportId);

}  // namespace emberwick::gifts
