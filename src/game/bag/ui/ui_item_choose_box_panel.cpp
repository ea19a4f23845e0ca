/*
 * Shows the options of a choice box and turns the player's picks into a request. The panel gives
 * the stack to its view, the view gives it to the options list, and the list gets the options from
 * the package and fills the cells. Cells write ChooseCount on the package's own option objects, so
 * the counter and the request read the picks from there. A single box is sent as soon as an option
 * is selected; a stack waits for the center button.
 */
#include "game/bag/ui/ui_item_choose_box_panel.h"

#include "framework/presentation/ui/ui_mgr.h"

namespace emberwick::game {
namespace {

void HideChooseBox() { framework::UIMgr::Instance().HidePanel<UIItemChooseBoxPanel>(); }

// A refusal has its tip, and leaves the dialog open.
void OpenBox(const Item& box, const ChooseItemList& picks) {
  if (RolePackage().UseChooseBoxItem(box.Id, picks) == 0) HideChooseBox();
}

}  // namespace

void UIDetailPorpShowItemView::OnInit() {
  UIItemView::OnInit();
  OnClickHandler = UIItemDetailPanel::Opener();
  AddUIButtonOnClick(GetObject("SelectBtn"), {this, [this] { MaterialClickHandler(ChooseItemPtr(m_itemData)); }});
  AddOnClickOrHold(GetObject("AddBtn"), {this, [this] { ChangePicks(1); }});
  AddOnClickOrHold(GetObject("MinusBtn"), {this, [this] { ChangePicks(-1); }});
}

void UIDetailPorpShowItemView::SetData(ChooseItemPtr option, int32_t total) {
  m_itemData = std::move(option);
  UIItemView::SetData(m_itemData->ItemData);
  SetText(GetObject("OptionName"), m_itemData->ItemData->Name());
  const bool isSingle = total < 2;
  SetActive(GetObject("SelectBtn"), isSingle);
  SetActive(GetObject("MultiSelectRoot"), !isSingle);
  ShowCount(isSingle);
}

void UIDetailPorpShowItemView::OnShow() {
  SetText(GetObject("MultiSelectCount"), std::to_string(m_itemData->ChooseCount));
}

void UIDetailPorpShowItemView::OnHide() {
  UIItemView::OnHide();
  m_itemData = nullptr;
}

void UIDetailPorpShowItemView::ChangePicks(int32_t change) {
  // Adding stops when the whole stack is shared out, taking away stops at 0 for this option. With
  // 3 boxes picked as 2 and 1, plus does nothing on any cell until a minus frees a box.
  if (change > 0 ? RolePackage().IsMaxChooseNum() : m_itemData->ChooseCount <= 0) return;
  m_itemData->SetCount(m_itemData->ChooseCount + change);
  OnShow();
  UseCountChangeHandler();
}

void UIPropShowView::OnInit() {
  constexpr float kRowHeight = 100;
  m_grid.Init(GetObject("PropShowScrollView"), GetObject("PropShowItemCellRoot"), kRowHeight,
              {this, &UIPropShowView::FillOption});
}

void UIPropShowView::OnShow() {
  // The vector is copied but its options are shared, so a pick made in a cell shows up in the
  // package's count.
  m_chooseItems = RolePackage().GetItemChooseBoxList(m_item->ItemId);
  m_grid.Reload(m_chooseItems.size());
}

// The grid and the local copies let go of the options before the package releases them.
void UIPropShowView::OnHide() {
  m_grid.Reload(0);
  m_chooseItems.clear();
  m_item = nullptr;
  RolePackage().ClearChooseBoxList();
}

void UIPropShowView::FillOption(UIDetailPorpShowItemView& cell, size_t index) {
  cell.MaterialClickHandler = {this, &UIPropShowView::OnSelect};
  cell.UseCountChangeHandler = UseCountChangeHandler;
  cell.SetData(m_chooseItems[index], m_item->Count);
}

void UIPropShowView::OnSelect(const ChooseItemPtr& option) {
  // The package refuses a request whose picks add up to 0, so the pick is recorded before the box
  // is opened.
  option->SetCount(1);
  OpenBox(*m_item, {option});
}

void UIItemChooseBoxPanelView::OnInit() {
  ItemSheetView::OnInit();
  // FillOption copies this handler into the cells, so it is set before the list is first shown.
  m_optionsView.UseCountChangeHandler = {this, &UIItemChooseBoxPanelView::ShowUseCount};
  m_optionsView.Init(GetObject("PropShowListRoot"));
  AddUIButtonOnClick(GetObject("CenterBtn"), {this, &UIItemChooseBoxPanelView::OnConfirm});
}

void UIItemChooseBoxPanelView::OnShow() {
  if (!m_item) return Close();
  ShowItem(m_item);
  m_optionsView.SetData(m_item);
  m_optionsView.Show();
  ShowUseCount();
  // The same split as in the cells: with 1 box the select buttons do the work, and from 2 up the
  // counter and the center button appear.
  SetActive(GetObject("CostInfoRoot"), m_item->Count > 1);
  SetActive(GetObject("CenterBtn"), m_item->Count > 1);
}

void UIItemChooseBoxPanelView::OnHide() {
  m_optionsView.Hide();
  m_item = nullptr;
}

void UIItemChooseBoxPanelView::Close() { HideChooseBox(); }

void UIItemChooseBoxPanelView::ShowUseCount() {
  SetText(GetObject("UseCountTips"), Format("{0}/{1}", RolePackage().GetChooseBoxItemCount(), m_item->Count));
}

// The whole list can be passed, since the package skips options with no picks.
void UIItemChooseBoxPanelView::OnConfirm() { OpenBox(*m_item, RolePackage().ChooseBoxList); }

void UIItemChooseBoxPanel::SetParams(const framework::UIParams* params) {
  // Null or params of another type leave the item as it was.
  if (const auto* detail = dynamic_cast<const UIItemDetailParams*>(params)) m_item = detail->Item;
}

}  // namespace emberwick::game
