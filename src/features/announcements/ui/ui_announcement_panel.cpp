/*
 * Fills the panel from the fetcher's ContentData each time it shows and fits the scrolled area to
 * the text. Both the close button and the Touch object hide it.
 */
#include "features/announcements/ui/ui_announcement_panel.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "features/announcements/game_announcement.h"
#include "framework/presentation/ui/ui_mgr.h"

namespace emberwick::announcements {
namespace {

void HidePanel() { framework::UIMgr::Instance().HidePanel<UIAnnouncementPanel>(); }

void SetHeight(engine::RectTransform* rect, float height) {
  if (rect) rect->SetSize({rect->Size().x, height});
}

}  // namespace

void UIAnnouncementPanelView::OnInit() {
  AddUIButtonOnClick(GetObject("ButtonClose"), {this, [] { HidePanel(); }});
  AddUIButtonOnClick(GetObject("Touch"), {this, [] { HidePanel(); }});
  GetObject("ContentScrollView");
}

void UIAnnouncementPanelView::OnShow() {
  const GameAnnouncementData& data = GameAnnouncement::Instance().ContentData;
  for (const auto& [key, text] : {std::pair{"Title", &data.Title}, {"Content", &data.Content}, {"Time", &data.Time}}) {
    // A text object that the panel lacks is skipped, and the others are still filled.
    if (GetObject<engine::Text>(key)) SetText(GetObject(key), *text);
  }
  auto* content = GetObject<engine::Text>("Content");
  if (!content) return;
  // Measured after the loop has set the text, since the preferred height follows from it. A height
  // of 300 makes both rects 305 high.
  const float height = content->PreferredHeight() + kContentMargin;
  SetHeight(GetObject<engine::RectTransform>("Content"), height);
  SetHeight(GetObject<engine::RectTransform>("ContentArea"), height);
}

void UIAnnouncementPanelView::OnDispose() {
  for (const char* button : {"ButtonClose", "Touch"}) ClearUIButtonOnClick(GetObject(button));
}

}  // namespace emberwick::announcements
