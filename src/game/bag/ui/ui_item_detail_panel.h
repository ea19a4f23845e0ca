// One stack in detail, with the action that its opener asked for: put on, take off, or use.
#pragma once

#include "framework/presentation/ui/ui_panel_base.h"
#include "game/bag/ui/ui_item_detail_parts.h"

namespace emberwick::game {

class UIItemDetailParams : public framework::UIParams {
 public:
  // Values of UseType. The item types that can be used are values too; any other offers no action.
  static constexpr int32_t kEquipOn = 1;
  static constexpr int32_t kEquipOff = 2;

  explicit UIItemDetailParams(ItemPtr item = nullptr, int32_t useType = 0, int64_t heroId = 0, int32_t partId = 0)
      : Item(std::move(item)), UseType(useType), HeroId(heroId), PartId(partId) {}

  bool IsUse() const {
    return UseType == ItemDefine::ITEM_TYPE_HERO_CHEST_CARD || UseType == ItemDefine::ITEM_TYPE_OFFLINE_REWARD;
  }

  ItemPtr Item;
  int32_t UseType;
  int64_t HeroId;
  int32_t PartId;
};

class UIItemDetailPanelView : public ItemSheetView {
 public:
  void SetData(const UIItemDetailParams& params) { m_shown = params; }

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void Close() override;

  void OnEquip();
  void OnUse();

  UIItemDetailParams m_shown;
  UIItemDetailPropertyView m_propertyView;
  UIItemDetailUseItemView m_useItemView;
};

class UIItemDetailPanel : public framework::UIPanelBase<UIItemDetailPanelView> {
 public:
  UIItemDetailPanel() : UIPanelBase("UIItemDetailPanel") {}

  // Shows the item without any action. Does nothing for null.
  static void Open(const ItemPtr& item);
  // Open, as the click handler of an item cell.
  static ItemClickHandler Opener() { return ItemClickHandler::Unowned(&Open); }

  void SetItem(ItemPtr item) { m_params.Item = std::move(item); }
  void SetParams(const framework::UIParams* params) override;

 private:
  void OnShow() override { View().SetData(m_params); }
  void OnHide() override { m_params = UIItemDetailParams(); }

  UIItemDetailParams m_params;
};

}  // namespace emberwick::game
