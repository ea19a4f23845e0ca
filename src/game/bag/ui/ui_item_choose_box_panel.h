// Opens a choice box. A single box is opened by picking one option; a stack by sharing its boxes out among them.
#pragma once

#include "game/bag/package_manager.h"
#include "game/bag/ui/ui_item_detail_panel.h"

namespace emberwick::game {

using ChooseItemPtr = std::shared_ptr<ChooseItemData>;

// One option.
class UIDetailPorpShowItemView : public UIItemView {
 public:
  // `total` is the number of boxes in the stack.
  void SetData(ChooseItemPtr option, int32_t total);

  Delegate<void(const ChooseItemPtr&)> MaterialClickHandler;
  Delegate<> UseCountChangeHandler;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void ChangePicks(int32_t change);

  ChooseItemPtr m_itemData;
};

// The options of the box that the package is opening.
class UIPropShowView : public framework::UIViewBase {
 public:
  void SetData(ItemPtr box) { m_item = std::move(box); }

  Delegate<> UseCountChangeHandler;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void FillOption(UIDetailPorpShowItemView& cell, size_t index);
  void OnSelect(const ChooseItemPtr& option);

  ItemPtr m_item;
  ChooseItemList m_chooseItems;
  framework::GridList<UIDetailPorpShowItemView> m_grid;
};

class UIItemChooseBoxPanelView : public ItemSheetView {
 public:
  void SetData(ItemPtr box) { m_item = std::move(box); }

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void Close() override;
  void ShowUseCount();
  void OnConfirm();

  ItemPtr m_item;
  UIPropShowView m_optionsView;
};

// Takes the Item of a UIItemDetailParams.
class UIItemChooseBoxPanel : public framework::UIPanelBase<UIItemChooseBoxPanelView> {
 public:
  UIItemChooseBoxPanel() : UIPanelBase("UIItemChooseBoxPanel") {}

  void SetItem(ItemPtr item) { m_item = std::move(item); }
  void SetParams(const framework::UIParams* params) override;

 private:
  void OnShow() override { View().SetData(m_item); }
  void OnHide() override { m_item = nullptr; }

  ItemPtr m_item;
};

}  // namespace emberwick::game
