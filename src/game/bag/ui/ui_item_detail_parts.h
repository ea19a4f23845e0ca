// The pieces of the dialogs that show one item.
#pragma once

#include <vector>

#include "framework/presentation/ui/grid_list.h"
#include "framework/presentation/ui/ui_panel_view.h"
#include "game/bag/item_helper.h"
#include "game/kit/ui_item_view.h"

namespace emberwick::game {

// Runs `action` on a tap, and again and again while the RepeatButton is held.
void AddOnClickOrHold(engine::Node* repeatButton, const Delegate<>& action);

// A dialog on `item_sheet`, headed by an item's picture, name, type and description.
class ItemSheetView : public framework::UIPanelView {
 protected:
  void OnInit() override;
  void ShowItem(const ItemPtr& item);
  virtual void Close() = 0;

 private:
  UIItemView m_itemView;
};

// Picks how many pieces to use, from 1 up.
class UIItemDetailUseItemView : public framework::UIViewBase {
 public:
  int64_t UseCount() const { return m_useCount; }
  // Also picks that many.
  void SetMaxCount(int64_t count) { m_useCount = m_maxCount = count; }

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override { SetMaxCount(0); }

  void OnAdd();
  void SetUseCount(int64_t count);

  Handle<engine::Slider> m_useSlider;
  int64_t m_useCount = 0;
  int64_t m_maxCount = 0;
};

class UIItemPropertyView : public framework::UIViewBase {
 public:
  void SetData(const EquipItemProperty& property);
};

// The attributes of a piece of equipment.
class UIItemDetailPropertyView : public framework::UIViewBase {
 public:
  void SetData(const ItemPtr& item) { m_properties = ItemHelper::GetItemAttribute(item); }

 private:
  void OnInit() override;
  void OnShow() override { m_grid.Reload(m_properties.size()); }
  void OnHide() override { m_grid.Reload(0); }

  std::vector<EquipItemProperty> m_properties;
  framework::GridList<UIItemPropertyView> m_grid;
};

}  // namespace emberwick::game
