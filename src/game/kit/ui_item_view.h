// The cells in which every screen shows an item, a reward or a cost. Their templates are in content/ui/cells.
#pragma once

#include "engine/tween/ease.h"
#include "framework/presentation/ui/ui_view_base.h"
#include "game/bag/prop_data.h"

namespace emberwick::game {

using ItemClickHandler = Delegate<void(const ItemPtr&)>;

// Icon, quality frame and count, on `item_view`. A record without an item row shows a bare frame.
class UIItemView : public framework::UIViewBase {
 public:
  using UIViewBase::Init;
  void Init(engine::Node* root, ItemClickHandler onClickHandler);

  // Both leave the cell as it is when there is no record.
  void SetData(const ItemPtr& item);
  void SetPropData(const PropData& data);
  void ClearData() { m_item = nullptr; }
  const ItemPtr& Item() const { return m_item; }

  void SetCountText(int64_t count);
  void ShowQuality(bool isShow) { SetActive(m_quality, isShow); }
  void ShowCount(bool isShow) { SetActive(m_count, isShow); }
  void SetRaycastTarget(bool isTarget) { OnSetRaycastTarget(isTarget); }

  // None while the cell shows a PropData.
  ItemUid Id{};
  int32_t ItemId = 0;
  // The record may be null.
  ItemClickHandler OnClickHandler;

 protected:
  void OnInit() override;
  void OnHide() override { ClearData(); }
  void OnDispose() override;
  virtual void OnSetRaycastTarget(bool isTarget);

  Handle<engine::Image> m_quality;
  Handle<engine::Image> m_icon;
  Handle<engine::Text> m_count;

 private:
  void Draw(const ItemPtr& item, int64_t count);
  void OnClick();

  ItemPtr m_item;
};

// The same with overlays, on `item_view_extends`.
class UIItemExtends : public UIItemView {
 public:
  void SetDark(bool isShow) { SetActive(GetObject("Dark"), isShow); }
  void SetLock(bool isShow) { SetActive(GetObject("Lock"), isShow); }
  void SetOk(bool isShow) { SetActive(GetObject("Ok"), isShow); }
};

// A reward with its number in full, on `item_view`. Unlike other cells it keeps its item while hidden.
class PropView : public UIItemView {
 public:
  void SetData(const PropData& entry);
  void PlayScale(float from, float to, float duration, float delay, engine::Ease ease);

 private:
  void OnHide() override {}
};

// A place in a grid, which may be empty, on `package_item`. Set its record, then show it.
class UIPackageItem : public framework::UIViewBase {
 public:
  using UIViewBase::Init;
  void Init(engine::Node* root, Delegate<void(int32_t, ItemUid)> handler);
  void Init(engine::Node* root, Delegate<void(int32_t, const ItemPtr&)> handler);

  void SetData(ItemPtr item) { m_item = std::move(item); }
  const ItemPtr& Item() const { return m_item; }
  bool IsEmpty() const { return !m_item; }
  void SetReddot(bool isShow) { SetActive(GetObject("Reddot"), isShow); }
  UIItemView& ItemView() const { return *m_itemView; }

  // The first argument is always 0: the cell does not know its index.
  Delegate<void(int32_t, ItemUid)> OnClickHandler;
  Delegate<void(int32_t, const ItemPtr&)> OnClickWithItemHandler;

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;

 private:
  void OnClickItem(const ItemPtr& item);

  Owned<UIItemView> m_itemView = MakeOwned<UIItemView>();
  ItemPtr m_item;
};

}  // namespace emberwick::game
