/*
 * Lists the activities as cards and lets the player enter one. Whenever the panel shows, the view
 * copies the manager's activities into m_shown, leaving out those marked UnUse, and has the grid
 * fill its cells by index from that vector. A tap on a card's icon hands the card's stored ID to
 * the view, which looks the activity up again and then shows a tip or asks for confirmation before
 * entering.
 */
#include "features/activities/ui/ui_activity_panel.h"

#include "engine/ui/widgets/image.h"
#include "features/activities/activity_manager.h"
#include "framework/core/log/klog.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/hints/ui_common_hint.h"
#include "game/kit/ui_sprite_atlas.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::activities {
namespace {

using framework::KLog;
using framework::Localize;

// One card to a row, each as high as this.
constexpr float kRowHeight = 600;
// The dialog's type: a tap outside closes it, and it has two buttons.
constexpr auto kEnterHint = game::HintType::TouchExit | game::HintType::Both;

}  // namespace

void UIActivityItem::OnInit() {
  // The lambda reads both members at the tap, so a card that has been given other data reports the
  // activity it shows now.
  AddUIButtonOnClick(GetObject("Icon"), {this, [this] { OnSelect(ViewIndex, m_activityId); }});
}

void UIActivityItem::SetData(const ActivityPtr& data) {
  if (!data) return;
  m_activityId = data->ID;
  SetText(GetObject("Name"), data->Name());
  SetText(GetObject("Des"), data->Desc());
  SetText(GetObject("Time"), data->Time);
  // The sprite arrives later, when the data reference may be gone, so the callback takes a copy of
  // the use type.
  const EActivityUseType use = data->UseType;
  LoadSpriteASync(game::UISpriteAtlas::ActivityAtlas, data->Icon, {this, [this, use](engine::SpritePtr sprite) {
                                                                     auto* icon = GetObject<engine::Image>("Icon");
                                                                     if (!icon) return;
                                                                     icon->SetSprite(std::move(sprite));
                                                                     icon->SetGrey(use == EActivityUseType::Dev);
                                                                   }});
}

void UIActivityPanelView::OnInit() {
  m_list.Init(GetObject("ItemRoot"), GetObject("ItemAsset"), kRowHeight,
              {this, [this](UIActivityItem& cell, size_t index) {
                 cell.OnSelect = {this, &UIActivityPanelView::OnSelectActivity};
                 cell.SetData(m_shown[index]);
               }});
  AddUIButtonOnClick(GetObject("CloseBtn"), {this, [] { framework::UIMgr::Instance().HidePanel<UIActivityPanel>(); }});
}

void UIActivityPanelView::OnShow() { Refresh(); }

void UIActivityPanelView::Refresh() {
  // m_shown has to be complete before Reload, because the cells read it by index: three activities
  // with one UnUse give two cells, 0 and 1.
  m_shown.clear();
  for (const ActivityPtr& data : ActivityManager::Instance().GetActivityList()) {
    if (data->UseType != EActivityUseType::UnUse) m_shown.push_back(data);
  }
  m_list.Reload(m_shown.size());
}

void UIActivityPanelView::OnSelectActivity(int32_t viewIndex, int64_t activityId) {
  KLog::Debug("viewIndex:{0}  OnSelectActivity:{1}", viewIndex, activityId);
  const ActivityPtr activity = ActivityManager::Instance().GetActivity(activityId);
  if (!activity) return KLog::Error("找不到活动配置数据");
  if (activity->UseType == EActivityUseType::Dev) return game::ShowTip("ui_activity_dev");
  auto* hint = framework::UIMgr::Instance().ShowPanel<game::UICommonHint>();
  hint->SetHint(kEnterHint, Localize("ui_activity_level_tips_content", activity->Name()), Localize("common_confirm"),
                {this,
                 [activity] {
                   // The lambda holds its own ActivityPtr, as the local one is gone by the time
                   // the player confirms.
                   framework::UIMgr::Instance().HidePanel<game::UICommonHint>();
                   ActivityManager::Instance().EnterGame(activity);
                 }},
                Localize("common_cancel"), game::UICommonHint::CloseAction(), Localize("ui_activity_level_tips_title"));
}

}  // namespace emberwick::activities
