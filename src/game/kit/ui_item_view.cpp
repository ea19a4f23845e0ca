/*
 * Paints items and rewards into cells and passes a tap on with the record that the cell holds.
 * SetData and SetPropData both end in Draw, which keeps the record for OnClick. UIPackageItem
 * wraps one such cell: its SetData only stores the record, OnShow paints it or the empty place,
 * and a tap on the inner cell comes back through OnClickItem.
 */
#include "game/kit/ui_item_view.h"

#include "engine/tween/node_tweens.h"
#include "framework/presentation/ui/ui_number_helper.h"
#include "game/kit/ui_sprite_atlas.h"

namespace emberwick::game {

using game::UISpriteAtlas;

void UIItemView::Init(engine::Node* root, ItemClickHandler onClickHandler) {
  OnClickHandler = std::move(onClickHandler);
  Init(root);
}

void UIItemView::OnInit() {
  m_quality = GetObject<engine::Image>("Quality");
  m_icon = GetObject<engine::Image>("Icon");
  m_count = GetObject<engine::Text>("Count");
  AddUIButtonOnClick(Root(), {this, &UIItemView::OnClick});
}

void UIItemView::OnDispose() {
  ClearUIButtonOnClick(Root());
  ClearData();
  OnClickHandler = nullptr;
}

void UIItemView::SetData(const ItemPtr& item) {
  if (!item) return;
  Id = item->Id;
  Draw(item, item->Count);
}

void UIItemView::SetPropData(const PropData& data) {
  if (!data.IsHasData()) return;
  // Otherwise a cell that showed an item before would still carry that item's id.
  Id = {};
  Draw(data.Prop(), data.Number());
}

void UIItemView::SetCountText(int64_t count) { SetText(m_count, framework::UINumberHelper::FormatCurrency(count, 1)); }

void UIItemView::OnSetRaycastTarget(bool isTarget) {
  if (m_icon) m_icon->SetRaycastTarget(isTarget);
  if (m_quality) m_quality->SetRaycastTarget(isTarget);
  if (m_count) m_count->SetRaycastTarget(isTarget);
}

void UIItemView::Draw(const ItemPtr& item, int64_t count) {
  m_item = item;
  ItemId = item->ItemId;
  SetSprite(m_icon, UISpriteAtlas::ItemAtlas, item->Info ? item->Info->Icon : "");
  SetSprite(m_quality, UISpriteAtlas::ItemAtlas, UISpriteAtlas::GetItemQualitySprite(item->Quality()));
  count > 0 ? SetCountText(count) : SetText(m_count, "");
}

// A copy, as the handler may refill this cell.
void UIItemView::OnClick() { OnClickHandler(ItemPtr(m_item)); }

void PropView::SetData(const PropData& entry) {
  if (!entry.IsHasData()) return;
  SetPropData(entry);
  // Replaces the shortened count that SetPropData has just written, so it must come second. A
  // number of 0 reads 0 here, where a plain cell stays blank.
  SetText(m_count, std::to_string(entry.Number()));
}

void PropView::PlayScale(float from, float to, float duration, float delay, engine::Ease ease) {
  engine::KillTweens(*Root());
  // Set at once, so that the cell already has its starting size during the delay.
  Root()->SetLocalScale(Vec3(from));
  TweenScale(*Root(), to, duration).SetEase(ease).SetDelay(delay);
}

void UIPackageItem::Init(engine::Node* root, Delegate<void(int32_t, ItemUid)> handler) {
  OnClickHandler = std::move(handler);
  Init(root);
}

void UIPackageItem::Init(engine::Node* root, Delegate<void(int32_t, const ItemPtr&)> handler) {
  OnClickWithItemHandler = std::move(handler);
  Init(root);
}

void UIPackageItem::OnInit() { m_itemView->Init(GetObject("ItemView"), {this, &UIPackageItem::OnClickItem}); }

void UIPackageItem::OnShow() {
  m_itemView->SetData(m_item);
  // SetData ignores a null record and leaves the old picture, so an empty place has to hide the
  // inner cell.
  m_item ? m_itemView->Show() : m_itemView->Hide();
  SetActive(GetObject("Empty"), !m_item);
}

void UIPackageItem::OnHide() {
  m_itemView->Hide();
  SetReddot(false);
  // The record goes with the hide, so SetData is needed again before the next show.
  m_item = nullptr;
}

void UIPackageItem::OnDispose() {
  m_itemView->Dispose();
  m_item = nullptr;
}

void UIPackageItem::OnClickItem(const ItemPtr& item) {
  // Each Init overload sets one of the two handlers, and both are called here. The item is the
  // copy made in UIItemView::OnClick, so it stays valid if the first handler hides this cell.
  OnClickHandler(0, item ? item->Id : ItemUid{});
  OnClickWithItemHandler(0, item);
}

}  // namespace emberwick::game
