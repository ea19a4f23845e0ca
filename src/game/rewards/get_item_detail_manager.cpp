/*
 * Shows a list of gained items and, on closing, hands the same list to the animation panel. Show
 * has to come before HidePanel, which reads the list that Show stored.
 */
#include "game/rewards/get_item_detail_manager.h"

#include "framework/presentation/ui/ui_mgr.h"
#include "game/rewards/ui/ui_get_item_detail_animation_panel.h"

namespace emberwick::game {

using framework::UIMgr;

bool GetItemDetailManager::Show(ItemList items) {
  Instance().m_items = std::move(items);
  UIMgr::Instance().ShowPanel<UIGetItemDetailPanel>(UIGetItemDetailPanelParams(Instance().m_items));
  return true;
}

void GetItemDetailManager::HidePanel() {
  UIMgr::Instance().ShowPanel<UIGetItemDetailAnimationPanel>(UIGetItemDetailPanelParams(Instance().m_items));
  UIMgr::Instance().HidePanel<UIGetItemDetailPanel>();
}

// The record's uid is simply the item id, so two entries of the same item share one uid.
ItemPtr GetItemDetailManager::RecordOf(const config::CfgNeedItem& item) {
  return Item::Create(ItemUid{item.Id}, item.Id, item.Num, item.Bind > 0);
}

ItemPtr GetItemDetailManager::RecordOf(const PropData& prop) {
  return Item::Create(ItemUid{prop.Id()}, prop.Id(), prop.Number(), prop.Binding());
}

}  // namespace emberwick::game
