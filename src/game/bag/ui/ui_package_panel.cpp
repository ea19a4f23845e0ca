/*
 * Lists the stacks of the role's package in a grid and opens the dialog that suits the one tapped.
 * While the page is shown, items being added, updated or removed reload the whole list; hiding it
 * drops those handlers. Cells read m_items by index, so LoadData replaces that list before it
 * reloads the grid. A tap looks the stack up in the package again and does not rely on m_items.
 */
#include "game/bag/ui/ui_package_panel.h"

#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/bag/ui/ui_item_choose_box_panel.h"
#include "game/features/go_to.h"
#include "game/kit/main_screen_params.h"

namespace emberwick::game {

using framework::UIMgr;

void UIPackagePanelView::OnInit() {
  constexpr float kRowHeight = 187;
  m_grid.Init(GetObject("ItemScrollView"), GetObject("ItemCellRoot"), kRowHeight,
              {this, &UIPackagePanelView::FillCell});
}

void UIPackagePanelView::OnShow() {
  using enum framework::EGameEventEnum;
  m_life.Listen(PackageUpdateItem, {this, [this](const ItemPtr&) { LoadData(); }});
  m_life.Listen(PackageAddItem, {this, [this](const ItemPtr&) { LoadData(); }});
  m_life.Listen(PackageRemoveItem, {this, [this](int32_t, int32_t) { LoadData(); }});
  LoadData();
}

void UIPackagePanelView::OnHide() {
  // Dropped first, so that no package event fills the list again after it is emptied.
  m_life.Drop();
  m_items.clear();
  m_grid.Reload(0);
  UIMgr::Instance().HidePanel<UIItemDetailPanel>();
}

void UIPackagePanelView::LoadData() {
  m_items = RolePackage().GetItemList();
  SetActive(GetObject("EmptyTips"), m_items.empty());
  m_grid.Reload(m_items.size());
}

void UIPackagePanelView::FillCell(UIPackageItem& cell, size_t index) {
  cell.OnClickHandler = {this, &UIPackagePanelView::SelectPackageItem};
  cell.SetData(m_items[index]);
  cell.Root()->SetName(Format("Item_{0}", m_items[index]->ItemId));
  // The dot goes by item type, so stacks of one usable type all carry it.
  cell.SetReddot(RolePackage().IsCanUse(m_items[index]->ItemType()));
}

void UIPackagePanelView::SelectPackageItem(int32_t index, ItemUid uniqueId) {
  const ItemPtr item = RolePackage().GetItem(uniqueId);
  if (!item) return framework::KLog::Error("SelectPackageItem:{0} index:{1}", ValueOf(uniqueId), index);
  // The item's type doubles as UseType, which is what UseItem later compares it with.
  const UIItemDetailParams params(item, item->ItemType());
  if (params.IsUse()) {
    UIMgr::Instance().ShowPanel<UIItemDetailPanel>(params);
  } else if (item->ItemType() == ItemDefine::ITEM_TYPE_HERO_CHOOSE_CARD) {
    UIMgr::Instance().ShowPanel<UIItemChooseBoxPanel>(params);
  } else {
    // Open makes new params with a UseType of 0. Passing the ones above could bring up an equip
    // button for an item whose type number happens to be 1 or 2.
    UIItemDetailPanel::Open(item);
  }
}

// The heroes' page and the campaign's go with it.
void UIPackagePanel::OnHide() {
  for (const int32_t page : {kMenuHeroes, kMenuMainLevels}) {
    // A page without a panel name is skipped.
    if (const std::string_view panel = MainScreenPagePanel(page); !panel.empty()) {
      UIMgr::Instance().HidePanel(std::string(panel));
    }
  }
}

}  // namespace emberwick::game
