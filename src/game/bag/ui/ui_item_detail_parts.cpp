/*
 * Builds the parts that the item dialogs share: the sheet's heading, the picker for how many
 * pieces to use, and the rows of attributes. In the picker, the slider and both buttons end in
 * SetUseCount, which keeps the number, the slider and the text in step. The owner calls
 * SetMaxCount before showing the picker and reads UseCount when the player confirms.
 */
#include "game/bag/ui/ui_item_detail_parts.h"

#include "engine/ui/widgets/slider.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/ui/ui_number_helper.h"
#include "framework/presentation/ui/ui_widgets.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::game {

using framework::Localize;

// The node must carry a RepeatButton, which supplies the long press.
void AddOnClickOrHold(engine::Node* repeatButton, const Delegate<>& action) {
  framework::UIViewBase::AddUIButtonOnClick(repeatButton, action);
  repeatButton->GetComponent<framework::RepeatButton>()->OnLongPress().Add(action);
}

void ItemSheetView::OnInit() {
  m_itemView.Init(GetObject("PackageItemView"));
  // Close is virtual, so both buttons run the derived dialog's own way of closing.
  AddUIButtonOnClick(GetObject("Touch"), {this, &ItemSheetView::Close});
  AddUIButtonOnClick(GetObject("ButtonClose"), {this, &ItemSheetView::Close});
}

void ItemSheetView::ShowItem(const ItemPtr& item) {
  const std::string typeKey = ItemDefine::ItemTypeNameKey(item->ItemType());
  m_itemView.SetData(item);
  SetText(GetObject("Name"), item->Name());
  SetText(GetObject("Desc"), item->Desc());
  // A type without a name key shows a blank and is not looked up.
  SetText(GetObject("TypeName"), typeKey.empty() ? typeKey : Localize(typeKey));
}

void UIItemDetailUseItemView::OnInit() {
  m_useSlider = GetObject<engine::Slider>("UseSlider");
  // The slider moves in fractions, and pieces are whole: 3.7 picks 3.
  m_useSlider->OnValueChanged().Add({this, [this](float value) { SetUseCount(FloorToInt(value)); }});
  AddOnClickOrHold(GetObject("AddBtn"), {this, &UIItemDetailUseItemView::OnAdd});
  AddOnClickOrHold(GetObject("MinusBtn"), {this, [this] { SetUseCount(std::max<int64_t>(m_useCount - 1, 1)); }});
}

void UIItemDetailUseItemView::OnShow() {
  // A maximum of 0 would put the upper end below the lower one, so the range becomes 1 to 1.
  m_useSlider->SetRange(1, static_cast<float>(std::max<int64_t>(m_maxCount, 1)));
  SetUseCount(m_maxCount);
}

void UIItemDetailUseItemView::OnAdd() {
  if (m_useCount < m_maxCount) return SetUseCount(m_useCount + 1);
  game::ShowTip("使用物品数量已达到最大上限");
}

void UIItemDetailUseItemView::SetUseCount(int64_t count) {
  m_useCount = count;
  // Set without notifying, because the slider's handler calls this method.
  m_useSlider->SetValueWithoutNotify(static_cast<float>(count));
  SetText(GetObject("UseCountTips"), Format("{0}/{1}", count, m_maxCount));
}

void UIItemPropertyView::SetData(const EquipItemProperty& property) {
  SetText(GetObject("Name"), ItemHelper::GetAttributeName(property.Id) + ":");
  SetText(GetObject("Value"), framework::UINumberHelper::FormatCurrency(property.Value, 1));
}

void UIItemDetailPropertyView::OnInit() {
  constexpr float kRowHeight = 66;
  // Rows read m_properties by index, so the grid is reloaded with that list's size.
  m_grid.Init(GetObject("PropertyScrollView"), GetObject("PropertyCompareItem"), kRowHeight,
              {this, [this](UIItemPropertyView& cell, size_t index) { cell.SetData(m_properties[index]); }});
}

}  // namespace emberwick::game
